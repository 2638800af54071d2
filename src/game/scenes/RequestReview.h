#pragma once

namespace frw {
namespace core {
class scene;
}  // namespace core
namespace res {
class font;
class manager;
class quad;
namespace gui {
class menu;
}  // namespace gui
}  // namespace res
}  // namespace frw

class RequestReviewButtonNO;
class RequestReviewButtonYES;

// The request to rate the game in the store, shown over the main menu: a dark
// veil, the request text and the yes / no buttons, whose messages the menu
// handles. Owns everything it shows and takes it out of the scene when deleted.
class RequestReview {
public:
    // Builds the request and shows it in owner, which must outlive it.
    explicit RequestReview(frw::core::scene* owner);
    // Takes the layer and the menu out of the owner and releases everything.
    virtual ~RequestReview();

    RequestReview(const RequestReview&) = delete;
    RequestReview& operator=(const RequestReview&) = delete;

    // Per frame: the layer and the buttons.
    void update(float dt);

    // Counts a visit of the menu in "reviewcounter" of the writable directory;
    // true when the request is due: every second visit until it is accepted.
    static bool countVisit();
    // Records for good that the player went to rate the game ("reviewdone").
    static void markAccepted();

    // "LAYER REQUEST REVIEW SPRITES": the veil and the text, priority 1500 in the owner.
    frw::res::manager* _layer;
    // "LAYER REQUEST REVIEW MENU": the two buttons, priority 2000 in the owner.
    frw::res::gui::menu* _menu;
    // "LAYER REQUEST REVIEW BACKGROUND": black at opacity 204 over the whole screen.
    frw::res::quad* _background;
    RequestReviewButtonYES* _yes;
    RequestReviewButtonNO* _no;
    // The request text (text 10009).
    frw::res::font* _label;
    // The scene showing the request (not owned).
    frw::core::scene* _owner;

private:
    void initialize(frw::core::scene* owner);
};
