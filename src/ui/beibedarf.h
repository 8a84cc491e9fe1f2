#pragma once

#include <cassert>
#include <functional>
#include <utility>

namespace qavo::ui {

// A control made the first time it is used, as a pointer to it. Text fields
// cost the start the laying out of their text in the desktop's default font
// (a font file the first picture does not need); a view's fields are made when
// the view first opens. The maker is the window's, and may make a group.
template <class T>
class BeiBedarf {
public:
    BeiBedarf() = default;
    BeiBedarf(const BeiBedarf&) = delete;
    BeiBedarf& operator=(const BeiBedarf&) = delete;

    // machen must hand the control to setzen.
    void machenMit(std::function<void()> machen) { machen_ = std::move(machen); }
    void setzen(T* w) { w_ = w; }

    T* get() const
    {
        if (!w_ && machen_) std::exchange(machen_, nullptr)();
        assert(w_);
        return w_;
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

    // The control if it has been made, without making it.
    T* gemacht() const { return w_; }

private:
    mutable std::function<void()> machen_;
    T* w_ = nullptr;
};

// A control not made yet has never been shown: hiding it needs no making.
template <class T>
void verbergen(const BeiBedarf<T>& b)
{
    if (T* w = b.gemacht()) w->hide();
}

template <class T>
bool istSichtbar(const BeiBedarf<T>& b)
{
    return b.gemacht() && b.gemacht()->isVisible();
}

}  // namespace qavo::ui
