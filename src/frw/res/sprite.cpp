#include "frw/res/sprite.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/FileWarning.h"
#include "engine/platform/XmlText.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "frw/dsp/screen.h"
#include "frw/file/manager.h"
#include "frw/res/animation.h"
#include "frw/res/frame.h"
#include "frw/res/manager.h"
#include "frw/res/managerBatch.h"
#include "frw/res/spriteDefinition.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace frw {
namespace res {

namespace {

// A long stall must not skip through an animation.
constexpr float kMaxStep = 0.06666667f;

// Matches anywhere in the text, so "a.png.bak" counts as a .png name; a null text matches nothing.
bool contains(const char* text, const char* part) { return text && std::strstr(text, part); }

bool isPictureOrDefinition(const char* name) {
    for (const char* extension : {".bmp", ".pvr", ".jpg", ".png", ".xml"}) {
        if (contains(name, extension)) return true;
    }
    return false;
}

// A whole package file as text, through the framework's file manager; empty when it cannot be read.
std::string readPackageFile(const char* file) {
    file::manager* files = file::manager::getInstance();
    if (!files || !file) return "";
    unsigned long size = 0;
    // The returned buffer is this function's to free; the copy into text is sized explicitly, so
    // it does not rely on a terminating zero.
    unsigned char* data = files->getFileData(files->fullPathFromRelativePath(file).c_str(), "rt", &size);
    std::string text;
    if (data) text.assign(reinterpret_cast<const char*>(data), size);
    delete[] data;
    return text;
}

// The name of the first frame a sprite-sheet description lists; empty when none.
std::string firstSheetFrame(const char* file) {
    const std::string text = readPackageFile(file);
    TiXmlDocument document;
    if (!engine::parseXml(document, text.data(), text.size(), TIXML_ENCODING_UNKNOWN) || !document.RootElement()) {
        return "";
    }
    const TiXmlElement* dict = document.RootElement()->FirstChildElement("dict");
    // A property list writes a dictionary as alternating key and value elements, so the value of
    // "frames" is the key's next sibling, and the first key inside it is a frame name.
    for (const TiXmlElement* e = dict ? dict->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        if (e->ValueStr() != "key" || !e->GetText() || std::strcmp(e->GetText(), "frames") != 0) continue;
        const TiXmlElement* frames = e->NextSiblingElement();
        const TiXmlElement* key = frames ? frames->FirstChildElement("key") : nullptr;
        return key && key->GetText() ? key->GetText() : "";
    }
    return "";
}

engine::Point ratioPosition() {
    dsp::screen* screen = dsp::screen::getInstance();
    return screen ? screen->getRatioPosition() : engine::Point(1.0f, 1.0f);
}

engine::Point blackBand() {
    dsp::screen* screen = dsp::screen::getInstance();
    return screen ? screen->getBlackBand() : engine::Point(0.0f, 0.0f);
}

}  // namespace

sprite* sprite::create(const char* name) {
    if (!name) name = "";
    if (!isPictureOrDefinition(name)) return new sprite(name);
    sprite* s = new sprite(name, name);
    s->position(engine::Point(0.0f, 0.0f));
    return s;
}

sprite* sprite::create(const char* file, const char* name) {
    if (contains(file, ".plist")) {
        // The name is read from the sheet's text before the cache is touched, so a sheet without
        // frames returns null and adds nothing.
        const std::string first = firstSheetFrame(file);
        if (first.empty() || !engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file)) return nullptr;
        return create(name, engine::SpriteFrameCache::getInstance()->spriteFrameByName(first));
    }
    sprite* s = new sprite(name);
    if (!s->load(file, name)) {
        s->release();
        return nullptr;
    }
    s->position(engine::Point(0.0f, 0.0f));
    return s;
}

sprite* sprite::create(const char* name, engine::SpriteFrame* f) {
    sprite* s = new sprite(name);
    if (s->load(f)) return s;
    s->pop();
    s->release();
    return nullptr;
}

sprite* sprite::create() { return new sprite("SPRITE"); }

sprite::sprite(const char* name)
    : overlay<engine::Sprite>(name),
      _texture(nullptr),
      _textureWidth(0),
      _textureHeight(0),
      _animation(nullptr),
      _batchManager(nullptr),
      _fromXml(false),
      _centred(true) {
    _kind = kKindSprite;
    init();
}

sprite::sprite(const char* file, const char* name) : sprite(name) {
    // Must come before load(), which calls position() and there reads _centred.
    _centred = false;
    load(file, nullptr);
}

sprite::~sprite() {
    for (animation* a : _animations) delete a;
    if (_texture) _texture->release();
}

bool sprite::load(const char* file, const char* character) {
    if (!file) return false;
    if (contains(file, ".xml")) {
        if (!initWithXML(file, character)) return false;
        _fromXml = true;
    } else {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
        if (!texture || !initWithTexture(texture)) return false;
    }
    position(engine::Point(0.0f, 0.0f));
    return true;
}

bool sprite::load(engine::SpriteFrame* f) {
    if (!initWithSpriteFrame(f)) return false;
    _centred = true;
    return true;
}

engine::Texture2D* sprite::loadTexture(const char* file, bool) {
    engine::Texture2D* texture = file ? engine::TextureCache::getInstance()->addImage(file) : nullptr;
    // Held by the sprite too, so that a purge of the cache cannot pull the atlas away.
    if (texture) texture->retain();
    // The new texture is retained before the old one is released, so loading the same atlas again
    // cannot drop its last reference in between.
    if (_texture) _texture->release();
    _texture = texture;
    return _texture;
}

bool sprite::loadAtlas(const char* file, const std::string& tex) {
    const std::vector<std::string> candidates = spriteDefinition::atlasCandidates(file, tex);
    // Only a candidate that is there is tried, so that the others are not
    // reported missing. A picture damaged past its header gives way to the
    // next one there; deciding that takes its pixels, so it is decoded now
    // only when there is such a next one.
    std::vector<std::string> present;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const std::string& candidate : candidates) {
        if (files->isFile(files->fullPathFromRelativePath(candidate))) present.push_back(candidate);
    }
    for (size_t i = 0; i + 1 < present.size(); ++i) {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(present[i]);
        if (texture && !texture->getPixels().empty()) return loadTexture(present[i].c_str(), false);
    }
    return loadTexture((present.empty() ? candidates.front() : present.back()).c_str(), false);
}

bool sprite::initWithXML(const char* file, const char* character) {
    if (!file) return false;
    const std::string text = readPackageFile(file);
    spriteDefinition definition;
    if (!spriteDefinition::read(text.data(), text.size(), character ? character : _name.c_str(), &definition)) {
        engine::warnUnusableFile(file, "drawn empty");
        return false;
    }
    for (const spriteDefinition::animationData& a : definition.animations) {
        // Cut as the animation keeps it, so that the lookup finds it again.
        const std::string name = a.name.substr(0, animation::kMaxName);
        createAnimation(name.c_str());
        // Returns the first animation of that name, so frames of a repeated name join the earlier
        // one.
        animation* target = getAnimation(name.c_str());
        target->_loop = a.loop;
        for (const spriteDefinition::frameData& data : a.frames) {
            // One atlas serves the whole sprite: the first tex that loads is kept, and the tex of
            // later frames is then not looked at.
            if (!_texture) loadAtlas(file, data.tex);
            auto* f = new res::frame(target);
            f->_delay = static_cast<float>(data.delay / 1000.0);
            f->_size = engine::Point(static_cast<float>(data.frameWidth), static_cast<float>(data.frameHeight));
            f->_slot = engine::Point(static_cast<float>(data.slotX), static_cast<float>(data.slotY));
            f->_trim = engine::Point(static_cast<float>(data.trimX), static_cast<float>(data.trimY));
            f->_realSize = engine::Point(static_cast<float>(data.realSizeX), static_cast<float>(data.realSizeY));
            f->_uvOrigin = engine::Point(data.u0, data.v0);
            // The file gives an extent, the frame keeps an end corner: u0 0.25 with u1 0.5 is
            // stored as 0.75.
            f->_uvEnd = engine::Point(data.u0 + data.u1, data.v0 + data.v1);
            f->_frameScale = engine::Point(data.scaleX, data.scaleY);
            target->_hotspot = engine::Point(a.hotspotX, a.hotspotY);
            target->addFrame(f);
        }
    }
    // frame() multiplies by these sizes, so they must be filled in before the call at the end.
    if (_texture) {
        const engine::Size size = _texture->getContentSize();
        _textureWidth = static_cast<int>(size.width);
        _textureHeight = static_cast<int>(size.height);
    }
    // front() is the sprite's oldest animation, so reading a second character restarts that one
    // rather than the first one just read.
    if (!_animations.empty()) start(_animations.front());
    return initWithTexture(_texture, frame());
}

void sprite::createAnimation(const char* name) { _animations.push_back(new animation(name, this)); }

animation* sprite::getAnimation(const char* name) {
    if (!name) return nullptr;
    for (animation* a : _animations) {
        if (std::strcmp(a->_name, name) == 0) return a;
    }
    return nullptr;
}

animation* sprite::getCurrentAnimation() { return _animation; }

bool sprite::isAnimationFinished() { return !_animation || _animation->_finished; }

void sprite::setCurrentFrame(int n) {
    // Without a current frame the call is ignored, so after moving past the end another
    // setCurrentFrame() does not bring the sprite back; start() does.
    if (_animation && _animation->getCurrentFrame()) _animation->setCurrentFrame(n);
}

// Rewinds without touching _loop or the picture; the playAnimation() methods follow it with a
// zero-length update to show frame 0.
void sprite::start(animation* a) {
    _animation = a;
    a->_finished = false;
    a->_playing = true;
    a->_currentFrame = 0;
    a->_elapsed = 0.0f;
}

void sprite::playAnimation(const char* name, bool loop) {
    if (animation* a = getAnimation(name)) {
        a->_loop = loop;
        start(a);
        // The qualified name bypasses an override in a subclass. An invisible sprite returns early
        // there, so its old picture stays until a later update while visible.
        sprite::update(0.0f);
    }
}

void sprite::playAnimation(int index, bool loop) {
    // Negative values are refused first, since the cast to size_t would turn them into huge
    // indices.
    if (index < 0 || static_cast<size_t>(index) >= _animations.size()) return;
    _animations[static_cast<size_t>(index)]->_loop = loop;
    start(_animations[static_cast<size_t>(index)]);
    sprite::update(0.0f);
}

void sprite::playAnimation(const char* name) {
    if (animation* a = getAnimation(name)) {
        start(a);
        sprite::update(0.0f);
    }
}

void sprite::playAnimation(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _animations.size()) return;
    start(_animations[static_cast<size_t>(index)]);
    sprite::update(0.0f);
}

engine::Rect sprite::frame() {
    res::frame* f = _animation && _texture ? _animation->getCurrentFrame() : nullptr;
    if (!f) return engine::Rect();
    const float w = static_cast<float>(_textureWidth);
    const float h = static_cast<float>(_textureHeight);
    // For an atlas 256 wide with _uvOrigin.x 0.25 and _uvEnd.x 0.75, x is 64 and the width 192 -
    // 64 = 128.
    return engine::Rect(w * f->_uvOrigin.x, h * f->_uvOrigin.y, w * f->_uvEnd.x - w * f->_uvOrigin.x,
                        h * f->_uvEnd.y - h * f->_uvOrigin.y);
}

void sprite::update(float dt) {
    // An invisible sprite gets no time, so its animation continues where it stood when it is shown
    // again.
    if (!_animation || !_animation->getCurrentFrame() || !_texture || !isVisible()) return;
    _animation->update(std::min(dt, kMaxStep));
    setTextureRect(frame());
}

const engine::Point& sprite::getPosition() { return _position; }

void sprite::push(manager* m) {
    // One parent at a time: a sprite drawn by a batch leaves it too.
    if (_manager || _batchManager) pop();
    if (m) m->push(this);
}

void sprite::pop() {
    if (_batchManager) _batchManager->pop(this);
    if (_manager) _manager->pop(this);
    _batchManager = nullptr;
    _manager = nullptr;
}

void sprite::position(const engine::Point& p) {
    const engine::Point ratio = ratioPosition();
    const engine::Point band = blackBand();
    const engine::Size content = getContentSize();
    engine::Point device(p.x * ratio.x + band.x, p.y * ratio.y + band.y);
    if (_fromXml) {
        res::frame* f = _animation ? _animation->getCurrentFrame() : nullptr;
        if (!f) return;
        const float c = _director->getContentScaleFactor();
        // Hotspot and trim are texture pixels, so dividing by c brings them to the units of the
        // content size. With ratio 2, band 0, c 2, p.x 100, content width 40, hotspot 30 and trim
        // 4 the centre is 200 + 20 - 15 + 2 = 207. The picture then starts at 187, the untrimmed
        // frame at 185, and its hotspot, 15 further on, at 200, which is p.x scaled.
        device.x += content.width / 2 - _animation->_hotspot.x / c + f->_trim.x / c;
        device.y += content.height / 2 - _animation->_hotspot.y / c + f->_trim.y / c;
    } else if (!_centred) {
        device.x += content.width / 2;
        device.y += content.height / 2;
    }
    overlay<engine::Sprite>::position(device);
    _position = p;
}

engine::Size sprite::size() {
    const engine::Size content = getContentSize();
    const engine::Point ratio = ratioPosition();
    // Undoes the ratio that position() applies; the black band shifts points but not sizes.
    return engine::Size(content.width / ratio.x, content.height / ratio.y);
}

void sprite::priority(int z) {
    setZOrder(z);
    _priority = z;
    if (!_manager || getParent() != _manager) return;
    // Holds the sprite across the removal, since the manager's reference may be the last one.
    retain();
    _manager->removeChild(this, false);
    _manager->addChild(this, z);
    _manager->sortAllChildren();
    release();
}

int sprite::priority() { return getZOrder(); }

}  // namespace res
}  // namespace frw
