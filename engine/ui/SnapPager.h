#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/ui/Widget.h"

namespace Engine {

class ScrollView;
class Toggle;

/// Pages side by side, of which one fills the rectangle at rest. It adds a horizontal `ScrollView` to its object;
/// disabling that stops swiping, while `GoToPage` still works.
class SnapPager final : public Widget {
public:
    explicit SnapPager(int startingPage = 0) : _startingPage(startingPage), _page(startingPage) {}

    ScrollView& View() const { return *_view; }
    /// A new page to the right of the others, always of the pager's size.
    RectTransform& AddPage(std::string name);
    /// One toggle for each page, in page order. The pager switches the tab of the page that it heads for, at a moment
    /// when it counts as scrolling, and again when it comes to rest there. It never follows a tab: whoever listens to
    /// them calls `GoToPage`, and a tab switched during a slide is put back once the pager rests.
    void SetTabs(std::vector<Toggle*> tabs);

    int StartingPage() const { return _startingPage; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    /// The page that it rests on or heads for.
    int CurrentPage() const { return _page; }
    /// True during a drag or a slide.
    bool IsScrolling() const;
    /// Slides there; an index out of range means the nearest end.
    void GoToPage(int page);

    /// It has come to rest on that page. Also sent for the starting page, in the pager's first update.
    Signal<int> onPageSettled;

private:
    void OnAttach() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnReleased(float velocity);
    void ArrangePages();
    float RestingOffset() const;
    void Settle();

    int _startingPage;
    int _page;
    ScrollView* _view = nullptr;
    std::vector<RectTransform*> _pages;
    std::vector<Toggle*> _tabs;
    bool _isSliding = false;
    bool _isAnnounced = false;
    float _pageWidth = 0;
    float _velocity = 0;
};

}  // namespace Engine
