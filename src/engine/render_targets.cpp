// Target textures for the SDL renderer: the stack of targets with their clips, reading a target back,
// and offscreen layers (a subtree drawn at its own unscaled size, then scaled once; its backdrop kept drawn).
#include <bit>
#include <cmath>
#include "controls.h"
#include "effects.h"
#include "render_signature.h"
#include "sdl_renderer.h"

namespace eng {
namespace {

constexpr int maxTargetSide = 4096;

SDL_Rect pixelRect(const RectF& r) {
    const int left = static_cast<int>(std::floor(r.left)), top = static_cast<int>(std::floor(r.top));
    return {left, top, static_cast<int>(std::ceil(r.right)) - left, static_cast<int>(std::ceil(r.bottom)) - top};
}

// Blocks across of the node's enabled pixelation, 0 without one.
float pixelateBlockCount(const Node& node) {
    for (const auto& child : node.children())
        if (const auto* pixelate = dynamic_cast<const PixelateEffect*>(child.get()); pixelate && pixelate->enabled)
            return std::max(pixelate->blockCount, 1.f);
    return 0;
}

// A layout draws nothing of its own: only its children show.
bool drawsItself(const Node& node) {
    return dynamic_cast<const Image*>(&node) || dynamic_cast<const Rectangle*>(&node) || dynamic_cast<const Label*>(&node);
}

}  // namespace

SDL_Texture* SdlRenderer::keptTarget(const void* owner, int slot, int width, int height) {
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(owner) * 4 + static_cast<std::uint64_t>(slot);
    KeptTexture& kept = keptTargets_[key];
    if (!kept.texture || kept.width != width || kept.height != height) {
        kept.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        kept.width = width;
        kept.height = height;
    }
    kept.lastUsedFrame = frame_;
    return kept.texture.get();
}

void SdlRenderer::setClip(const RectF& clip) {
    targets_.back().clip = clip;
    const SDL_Rect r = pixelRect(clip);
    SDL_RenderSetClipRect(renderer_.get(), &r);
}

void SdlRenderer::pushTarget(SDL_Texture* texture, int width, int height) {
    SDL_SetRenderTarget(renderer_.get(), texture);
    targets_.push_back(Target{texture, width, height, {0, 0, static_cast<float>(width), static_cast<float>(height)}});
    setClip(targets_.back().clip);
}

void SdlRenderer::settleClear(const SDL_FRect& box, bool opaque) {
    Target& target = targets_.back();
    if (!target.clearPending) return;
    target.clearPending = false;
    const float w = static_cast<float>(target.width), h = static_cast<float>(target.height);
    const bool coversAll = target.clip == RectF{0, 0, w, h} && box.x <= 0 && box.y <= 0 && box.x + box.w >= w &&
                           box.y + box.h >= h;
    if (opaque && coversAll) return;
    // The clear takes the draw colour: the caller's colour for what it draws next is put back.
    Uint8 red = 0, green = 0, blue = 0, alpha = 0;
    SDL_GetRenderDrawColor(renderer_.get(), &red, &green, &blue, &alpha);
    const AlphaColor c = target.clearColor;
    SDL_SetRenderDrawColor(renderer_.get(), (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, c >> 24);
    SDL_RenderClear(renderer_.get());   // the whole target, whatever the clip
    SDL_SetRenderDrawColor(renderer_.get(), red, green, blue, alpha);
}

void SdlRenderer::popTarget() {
    settleClear(SDL_FRect{}, false);   // nothing was drawn: the target still shows cleared
    targets_.pop_back();
    SDL_SetRenderTarget(renderer_.get(), targets_.back().texture);
    setClip(targets_.back().clip);
}

std::vector<AlphaColor> SdlRenderer::readTarget(int width, int height) {
    settleClear(SDL_FRect{}, false);
    std::vector<AlphaColor> pixels(static_cast<size_t>(width) * height);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0)
        std::fill(pixels.begin(), pixels.end(), 0);
    return pixels;
}

void SdlRenderer::drawOffscreen(const Node& node, const Affine& m, float opacity) {
    // Children marked windowResolution (and all after them) skip the layer: drawn after its copy, at full size.
    size_t layerChildren = 0;
    while (layerChildren < node.childCount() && !node.child(layerChildren)->windowResolution) ++layerChildren;
    drawLayer(node, m, opacity, layerChildren);
    if (layerChildren == node.childCount()) return;
    const RectF saved = clip();
    if (node.clipChildren) setClip(intersection(saved, transformedBounds(m, node.boundsRect())));
    for (size_t i = layerChildren; i < node.childCount(); ++i) drawNode(*node.child(i), m, opacity);
    setClip(saved);
}

// SDL's software blending leaves an opaque pixel's alpha a step short of full where something translucent was
// drawn over it, so copying such a layer unblended would not show what blending it would. Laid at its own size on
// what the target below still is, its clear colour, it shows the same, and the costly scaled copy needs no blending.
SDL_Texture* SdlRenderer::onBackground(const void* owner, SDL_Texture* layer, const SDL_Rect& source) {
    SDL_Texture* flat = keptTarget(owner, 2, source.w, source.h);
    if (!flat) return layer;
    const AlphaColor background = targets_.back().clearColor;
    pushTarget(flat, source.w, source.h);
    targets_.back().clearColor = background;
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
    copyTexture(Affine{}, RectF{0, 0, static_cast<float>(source.w), static_cast<float>(source.h)}, layer, source, 1.f);
    popTarget();
    return flat;
}

// A backdrop that changed since the last frame is drawn as it is (the camera is moving, it will likely change
// again); one that stayed the same is drawn once into its kept picture, then copied from it while it stays so.
size_t SdlRenderer::drawKeptBackdrop(const Node& node, const Affine& inLayer, int width, int height, size_t layerChildren) {
    size_t count = 0;
    while (count < layerChildren && node.child(count)->backdrop) ++count;
    if (count == 0 || drawsItself(node)) return 0;
    std::uint64_t signature = (static_cast<std::uint64_t>(width) << 32) ^ static_cast<std::uint64_t>(height);
    for (const float v : {inLayer.tx, inLayer.ty}) signature = signature * 31 + std::bit_cast<std::uint32_t>(v);
    for (size_t i = 0; i < count; ++i) signature = signature * 1099511628211ull ^ subtreeSignature(*node.child(i));
    KeptBackdrop& kept = keptBackdrops_[&node];
    kept.lastUsedFrame = frame_;
    const bool steady = kept.signature == signature;
    if (!steady) kept = KeptBackdrop{signature, false, true, frame_};   // to be tried again once it rests
    if (!steady || !kept.usable) return 0;
    SDL_Texture* picture = keptTarget(&node, 1, width, height);
    if (!picture) return 0;
    if (!kept.drawn) {
        pushTarget(picture, width, height);
        drawSubtree(node, inLayer, 1.f, count);
        kept.usable = targets_.back().coveredOpaque;   // else copying it would blend where drawing did not
        popTarget();
        kept.drawn = true;
        if (!kept.usable) return 0;
    }
    // Opaque all over: an unblended copy puts back exactly the pixels drawing the backdrop leaves.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    const RectF whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
    copyTexture(Affine{}, whole, picture, SDL_Rect{0, 0, width, height}, 1.f);
    noteCoverage(whole, true);
    return count;
}

void SdlRenderer::drawLayer(const Node& node, const Affine& m, float opacity, size_t layerChildren) {
    // Only the part of the layer that can reach the screen is drawn.
    const RectF area = visibleLocalArea(m, node.boundsRect());
    if (area.empty()) return;
    const RectF snapped{std::floor(area.left), std::floor(area.top), std::ceil(area.right), std::ceil(area.bottom)};
    const int w = std::min(static_cast<int>(snapped.width()), maxTargetSide);
    const int h = std::min(static_cast<int>(snapped.height()), maxTargetSide);
    if (w <= 0 || h <= 0) return;
    SDL_Texture* layer = keptTarget(&node, 0, w, h);
    if (!layer) return drawSubtree(node, m, opacity, layerChildren);  // no target support: straight to the output
    pushTarget(layer, w, h);
    const Affine inLayer = Affine::translation(-snapped.left, -snapped.top);
    const size_t keptChildren = drawKeptBackdrop(node, inLayer, w, h, layerChildren);
    drawSubtree(node, inLayer, 1.f, layerChildren, keptChildren);
    const bool opaque = targets_.back().coveredOpaque;
    popTarget();
    SDL_Rect source{0, 0, w, h};
    // A pixelation on the layer shrinks the finished layer to its blocks; the one scaled copy enlarges them.
    if (const float blocks = pixelateBlockCount(node); blocks > 0 && node.width > 0) {
        const int blocksW = std::max(1, static_cast<int>(std::ceil(blocks * static_cast<float>(w) / node.width)));
        const int blocksH = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * blocksW / w)));
        SDL_Texture* small = blocksW < w ? keptTarget(&node, 3, blocksW, blocksH) : nullptr;
        if (small) {
            pushTarget(small, blocksW, blocksH);
            SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
            copyTexture(Affine{}, RectF{0, 0, static_cast<float>(blocksW), static_cast<float>(blocksH)}, layer, source, 1.f);
            popTarget();
            layer = small;
            source = {0, 0, blocksW, blocksH};
        }
    }
    // A layer covered by opaque pixels is copied without blending: much cheaper when scaled up.
    const bool opaqueCopy = opaque && opacity >= 1.f;
    if (opaqueCopy && software_ && targets_.back().clearPending) {
        layer = onBackground(&node, layer, source);
        source = {0, 0, source.w, source.h};
    }
    SDL_SetTextureBlendMode(layer, opaqueCopy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const RectF placed{snapped.left, snapped.top, snapped.left + static_cast<float>(w), snapped.top + static_cast<float>(h)};
    copyTexture(m, placed, layer, source, opacity);
    noteCoverage(transformedBounds(m, placed), opaque && opacity >= 1.f && m.axisAligned());
}

}  // namespace eng
