#include "frontend/x11_pixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <cairo.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>

namespace yt::frontend {

namespace {

// Attaching fails after the call returns, as an error from the server (one
// on another machine cannot map our memory): it is caught while waiting.
bool g_attachFailed = false;
int onAttachError(Display*, XErrorEvent*) {
  g_attachFailed = true;
  return 0;
}

bool littleEndian() {
  const uint32_t one = 1;
  return *reinterpret_cast<const unsigned char*>(&one) == 1;
}

// Frames of more than this many pixels (256 KB) are waited for before they
// are drawn into again; the server reads fewer in a few microseconds.
constexpr long kWaitedPixels = 64 * 1024;

}  // namespace

struct X11Pixels::Impl {
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  XImage* image = nullptr;
  XShmSegmentInfo shm{};
  bool attached = false;
  cairo_surface_t* surface = nullptr;
  int width = 0, height = 0;
  bool shown = false;         // a large frame was shown that the server may not have taken yet
  unsigned long lastPut = 0;  // the request that put its last rectangle

  ~Impl() {
    release();
    if (gc) XFreeGC(display, gc);
  }

  // The server takes the puts in order and reports the last one taken; the
  // report comes in with the window's events, which SDL reads meanwhile.
  void waitUntilTaken() {
    if (!shown) return;
    if (static_cast<long>(XLastKnownRequestProcessed(display) - lastPut) < 0) XSync(display, False);
    shown = false;
  }

  void release() {
    if (surface) cairo_surface_destroy(surface);
    surface = nullptr;
    if (attached) {
      XShmDetach(display, &shm);
      XSync(display, False);  // the server lets go before the memory does
      attached = false;
    }
    if (image) {
      image->data = nullptr;  // the shared memory, not Xlib's to free
      XDestroyImage(image);
      image = nullptr;
    }
    if (shm.shmaddr) shmdt(shm.shmaddr);
    shm = {};
    width = height = 0;
    shown = false;
  }

  bool make(int w, int h) {
    release();
    image = XShmCreateImage(display, visual, unsigned(depth), ZPixmap, nullptr, &shm, unsigned(w),
                            unsigned(h));
    // cairo's RGB24 is native-endian 0x??RRGGBB words.
    if (!image || image->bits_per_pixel != 32 ||
        image->byte_order != (littleEndian() ? LSBFirst : MSBFirst) ||
        image->bytes_per_line % 4 != 0) {
      return false;
    }
    shm.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(h), IPC_CREAT | 0600);
    if (shm.shmid < 0) return false;
    void* at = shmat(shm.shmid, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
      shmctl(shm.shmid, IPC_RMID, nullptr);
      return false;
    }
    shm.shmaddr = image->data = static_cast<char*>(at);
    shm.readOnly = False;
    g_attachFailed = false;
    auto* previous = XSetErrorHandler(onAttachError);
    Status ok = XShmAttach(display, &shm);
    XSync(display, False);
    XSetErrorHandler(previous);
    // Both sides hold it now: it goes when both let go, however the run ends.
    shmctl(shm.shmid, IPC_RMID, nullptr);
    if (!ok || g_attachFailed) return false;
    attached = true;
    surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image->data),
                                                  CAIRO_FORMAT_RGB24, w, h, image->bytes_per_line);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
    width = w;
    height = h;
    return true;
  }
};

std::unique_ptr<X11Pixels> X11Pixels::open(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  if (!display || !XShmQueryExtension(display)) return nullptr;
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, info.info.x11.window, &a) || !a.visual ||
      (a.visual->c_class != TrueColor && a.visual->c_class != DirectColor) ||
      a.visual->red_mask != 0xFF0000 || a.visual->green_mask != 0x00FF00 ||
      a.visual->blue_mask != 0x0000FF) {
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->display = display;
  impl->window = info.info.x11.window;
  impl->visual = a.visual;
  impl->depth = a.depth;
  impl->gc = XCreateGC(display, impl->window, 0, nullptr);
  if (!impl->gc) return nullptr;
  return std::unique_ptr<X11Pixels>(new X11Pixels(std::move(impl)));
}

X11Pixels::X11Pixels(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

X11Pixels::~X11Pixels() = default;

cairo_surface_t* X11Pixels::target(int w, int h, bool& fresh) {
  Impl& x = *impl_;
  fresh = false;
  x.waitUntilTaken();
  if (x.surface && w == x.width && h == x.height) return x.surface;
  fresh = true;
  if (!x.make(w, h)) {
    x.release();
    return nullptr;
  }
  return x.surface;
}

void X11Pixels::show(const std::vector<SDL_Rect>& rects) {
  Impl& x = *impl_;
  if (!x.surface || rects.empty()) return;
  // The server reads a put's pixels from the shared memory when it takes
  // the request. A small frame it has read long before the next frame draws
  // into it, so it is not reported: a report would wake the app once more a
  // frame. Should the server be late, it shows pixels of the next frame a
  // frame early, never stale ones: whatever the next frame draws, it puts
  // again. A large frame takes the server long enough to read that the next
  // one could catch it halfway: its last put asks to be reported, and the
  // next frame waits for that before drawing.
  long pixels = 0;
  for (const SDL_Rect& r : rects) pixels += long(r.w) * long(r.h);
  bool report = pixels > kWaitedPixels;
  for (size_t i = 0; i < rects.size(); ++i) {
    const SDL_Rect& r = rects[i];
    // Only the last put asks: the others are taken before it.
    bool asks = report && i + 1 == rects.size();
    if (asks) x.lastPut = NextRequest(x.display);
    XShmPutImage(x.display, x.window, x.gc, x.image, r.x, r.y, r.x, r.y, unsigned(r.w),
                 unsigned(r.h), asks ? True : False);
  }
  x.shown = report;
  XFlush(x.display);
}

}  // namespace yt::frontend
