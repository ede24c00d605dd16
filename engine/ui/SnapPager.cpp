/*
 * Lays out pages as equal shares of a scroll view's content and slides between them. A release
 * picks a page in `OnReleased`, `GoToPage` makes it the target, and `OnUpdate` eases the view
 * there until `Settle` and the signal end the slide. Offsets are page numbers times `_pageWidth`,
 * so a new width needs `ArrangePages` before anything else.
 */
#include "engine/ui/SnapPager.h"

#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

constexpr float kSlideSeconds = 0.06f;
/// A slide ends this close to its page, in canvas units.
constexpr float kSnapDistance = 2;
/// A release faster than this turns the page, however short the drag.
constexpr float kFlickSpeed = 500;

}  // namespace

RectTransform& SnapPager::AddPage(std::string name) {
    _pages.push_back(&_view->Content().AddChild(std::move(name)));
    ArrangePages();
    return *_pages.back();
}

void SnapPager::SetTabs(std::vector<Toggle*> tabs) {
    _tabs = std::move(tabs);
}

bool SnapPager::IsScrolling() const {
    return _isSliding || _view->IsDragging();
}

void SnapPager::GoToPage(int page) {
    // Without pages this gives 0.
    _page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    // Set before the tab is switched, so that its listeners find `IsScrolling` true.
    _isSliding = true;
    if (_page < std::ssize(_tabs)) _tabs[_page]->SetOn(true);
    // Jumps when no update will carry the slide; `_isAnnounced` stays false, so the next update
    // reports the page.
    if (!IsRunning()) Settle();
}

void SnapPager::OnAttach() {
    Widget::OnAttach();
    _view = &Object().Add<ScrollView>(ScrollView::Direction::Horizontal);
    _view->movesFreely = false;
    _view->onReleased.Add(this, [this](float velocity) { OnReleased(velocity); });
}

void SnapPager::OnDisable() {
    if (_isSliding) Settle();
}

void SnapPager::OnUpdate() {
    if (GetRect().Size().x != _pageWidth) ArrangePages();
    if (_view->IsDragging()) return;

    if (_isSliding || !_isAnnounced) {
        const float offset = SmoothDamp(_view->Offset(), RestingOffset(), _velocity, kSlideSeconds, Time::RealDelta());
        _view->SetOffset(offset);
        if (std::abs(offset - RestingOffset()) > kSnapDistance) return;
        // Puts back a tab switched during the slide, and brings a starting page beyond the last
        // into range.
        GoToPage(_page);
        Settle();
        // Must follow `Settle`, which clears it, and precede the signal, whose listeners may start
        // another move.
        _isAnnounced = true;
        onPageSettled(_page);
    }
}

void SnapPager::OnReleased(float velocity) {
    if (_pageWidth <= 0) return;
    const float place = _view->Offset() / _pageWidth;
    const bool isFlick = std::abs(velocity) > kFlickSpeed;
    _velocity = 0;
    // At 1.3 pages a slow release goes to page 1, a fast one forward to 2 and a fast one back to
    // 1.
    GoToPage(static_cast<int>(!isFlick ? std::round(place) : velocity > 0 ? std::ceil(place) : std::floor(place)));
}

void SnapPager::ArrangePages() {
    // Taken in pages before the width changes: halfway at 1.5, an offset of 1200 at width 800
    // becomes 1500 at 1000.
    const float place = IsScrolling() && _pageWidth > 0 ? _view->Offset() / _pageWidth : static_cast<float>(_page);
    const auto count = static_cast<float>(_pages.size());
    _pageWidth = GetRect().Size().x;
    _view->Content().SetWidth(_pageWidth * count);
    float index = 0;
    for (RectTransform* page : _pages) {
        page->StretchBetween({index / count, 0}, {(index + 1) / count, 1});
        ++index;
    }
    _view->SetOffset(place * _pageWidth);
}

float SnapPager::RestingOffset() const {
    return static_cast<float>(_page) * _pageWidth;
}

void SnapPager::Settle() {
    _view->SetOffset(RestingOffset());
    _velocity = 0;
    _isSliding = false;
    _isAnnounced = false;
}

}  // namespace Engine
