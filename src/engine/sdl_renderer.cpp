// The SDL renderer's frame: clear, walk the tree in child order with transforms and opacity, cull
// what misses the output, and keep the caches bounded. Drawing only reads the scene.
#include "sdl_renderer.h"
#include <algorithm>
#include <stdexcept>

namespace eng {
namespace {

constexpr std::uint64_t maxIdleFrames = 600;  // about ten seconds of frames before an unused texture goes

}  // namespace

SdlRenderer::SdlRenderer(sdl::SurfacePtr surface, sdl::RendererPtr renderer)
    : surface_(std::move(surface)), renderer_(std::move(renderer)), textures_(renderer_.get()) {
    SDL_RendererInfo info{};
    // The flag is true only when SDL reports the renderer's info and that info has
    // SDL_RENDERER_SOFTWARE; a failed query leaves it false. textures_ can be built from
    // renderer_.get() in the initialiser list because renderer_ is declared, and so initialised,
    // before it.
    software_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, bool vsync) {
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    sdl::RendererPtr renderer(SDL_CreateRenderer(window, -1, accelerated));
    // When the accelerated renderer (with target textures, and vsync on request) cannot be made, a
    // plain software renderer is tried before giving up with SDL's error.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) throw std::runtime_error(std::string("Cannot create a renderer: ") + SDL_GetError());
    // A window renderer has no surface of its own, so drawsToSurface() is false and
    // resizeOffscreen does nothing for it.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, std::move(renderer)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
    // Sizes are raised to at least 1, so offscreen(0, 0) gives a 1x1 surface rather than failing.
    sdl::SurfacePtr surface = sdl::makeArgbSurface(std::max(width, 1), std::max(height, 1));
    if (!surface) throw std::runtime_error(std::string("Cannot create the offscreen surface: ") + SDL_GetError());
    sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) throw std::runtime_error(std::string("Cannot create the software renderer: ") + SDL_GetError());
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(surface), std::move(renderer)));
}

void SdlRenderer::resizeOffscreen(int width, int height) {
    if (!surface_ || (surface_->w == width && surface_->h == height)) return;
    // The replacement is built first, so when its creation throws, the current renderer, surface
    // and caches are left as they were.
    auto replacement = offscreen(width, height);
    // Textures belong to the old renderer: drop them before it goes.
    effectResults_.clear();
    keptTargets_.clear();
    keptBackdrops_.clear();
    textures_.clear();
    // Moving renderer_ in destroys the old renderer before surface_ is replaced, keeping the
    // renderer-before-surface order.
    renderer_ = std::move(replacement->renderer_);
    surface_ = std::move(replacement->surface_);
    // The cache is rebuilt for the new renderer; the cleared one still points at the destroyed
    // renderer.
    textures_ = TextureCache(renderer_.get());
}

SizeF SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::draw(const Node& root, AlphaColor background) {
    const SizeF size = outputSize();
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    // The target stack is reset to the output alone each frame, with the clip covering all of it;
    // the float size truncates, e.g. 800.0 x 600.0 becomes 800 x 600.
    targets_.assign(1, Target{nullptr, static_cast<int>(size.width), static_cast<int>(size.height), {0, 0, size.width, size.height}});
    // The alpha byte is forced on, e.g. 0x00336699 clears as 0xFF336699; the clear itself waits
    // for settleClear.
    targets_.back().clearColor = background | 0xFF000000u;
    setClip(targets_.back().clip);
    drawNode(root, Affine{}, 1.f);
    settleClear(SDL_FRect{}, false);   // an empty scene still shows the background
    // Pruning and the frame counter advance after drawing, so everything used in this frame
    // carries the current frame_ as its last use.
    dropIdleTextures();
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_.get());
}

void SdlRenderer::drawNode(const Node& node, const Affine& parent, float parentOpacity) {
    if (!node.visible || !node.isVisual()) return;
    const float opacity = parentOpacity * node.opacity;
    if (opacity <= 0.002f) return;  // every descendant multiplies by it: nothing would show
    const Affine m = parent * localTransform(node);
    // An offscreen node always takes the layer path; otherwise effects are tried, and the subtree
    // is drawn directly only when drawWithEffects returns false.
    if (node.renderOffscreen) return drawOffscreen(node, m, opacity);
    if (drawWithEffects(node, m, opacity)) return;
    drawSubtree(node, m, opacity);
}

void SdlRenderer::drawSubtree(const Node& node, const Affine& m, float opacity, size_t childEnd, size_t childBegin) {
    const RectF box = transformedBounds(m, node.boundsRect());
    // Own content is drawn only when the range starts at child 0, so split calls for one node draw
    // it once, and only when the transformed bounds touch the clip; children are not culled by
    // this test.
    if (childBegin == 0 && box.intersects(clip())) drawOwnContent(node, m, opacity);
    const size_t end = std::min(childEnd, node.childCount());
    if (end <= childBegin) return;
    if (!node.clipChildren) {
        for (size_t i = childBegin; i < end; ++i) drawNode(*node.child(i), m, opacity);
        return;
    }
    // Children are clipped to the node's transformed box within the current clip; an empty
    // intersection skips them all, and the saved clip is restored so later siblings are
    // unaffected.
    const RectF inner = intersection(clip(), box);
    if (inner.empty()) return;
    const RectF saved = clip();
    setClip(inner);
    for (size_t i = childBegin; i < end; ++i) drawNode(*node.child(i), m, opacity);
    setClip(saved);
}

void SdlRenderer::drawOwnContent(const Node& node, const Affine& m, float opacity) {
    // The first matching kind wins (Image, then Rectangle, then Label); any other visual node
    // draws no content of its own, but its children are still drawn.
    if (const auto* image = dynamic_cast<const Image*>(&node)) drawImage(*image, m, opacity);
    else if (const auto* rect = dynamic_cast<const Rectangle*>(&node)) drawRectangle(*rect, m, opacity);
    else if (const auto* label = dynamic_cast<const Label*>(&node)) drawLabel(*label, m, opacity);
}

void SdlRenderer::dropIdleTextures() {
    textures_.endFrame(maxIdleFrames);
    // With maxIdleFrames 600, an entry last used at frame 100 survives until frame_ reaches 701,
    // where 701 - 100 = 601 > 600.
    const auto idle = [&](const auto& entry) { return frame_ - entry.second.lastUsedFrame > maxIdleFrames; };
    std::erase_if(keptTargets_, idle);
    std::erase_if(effectResults_, idle);
    std::erase_if(keptBackdrops_, idle);
    ++frame_;
}

void SdlRenderer::forgetCachedTextures() {
    // Unlike resizeOffscreen, the renderer and surface stay; only the cached textures go.
    textures_.clear();
    keptTargets_.clear();
    effectResults_.clear();
    keptBackdrops_.clear();
}

Bitmap SdlRenderer::readOutput() {
    const SizeF size = outputSize();
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    // The read must come from the output, not from whatever target was last set, so the target is
    // reset first.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    Bitmap shot(w, h);
    auto& pixels = shot.mutablePixels();
    // A row pitch of w * 4 bytes matches the bitmap's 32-bit rows; a failed read throws instead of
    // returning partial pixels.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0)
        throw std::runtime_error(std::string("Cannot read the screen: ") + SDL_GetError());
    for (AlphaColor& p : pixels) p |= 0xFF000000u;  // the screen has no transparency
    return shot;
}

void SdlRenderer::savePng(const std::string& path) {
    // Going through readOutput makes the saved image fully opaque.
    readOutput().savePng(path);
}

}  // namespace eng
