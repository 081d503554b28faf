// Pango layouts for text fields, kept from frame to frame so that a text
// that did not change is not shaped again.
#pragma once

typedef struct _PangoLayout PangoLayout;

namespace yt {
class TextField;
}

namespace yt::render {

// The layout of `field`'s text in its box (font, size, weight, width,
// alignment), laid out in stage units independent of the drawing scale.
// Owned by the cache; valid until the next call.
PangoLayout* layoutFor(const TextField& field);

// Marks the end of a drawn frame; layouts of fields not drawn for a while
// are let go.
void endFrame();

}  // namespace yt::render
