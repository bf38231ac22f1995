#pragma once

#include "kit/app/BusyState.h"
#include "kit/app/widgets/Page.h"

#include <functional>

// A page of the page area whose show handler a test supplies.
class TestPage : public kit::Page
{
public:
    explicit TestPage(std::function<void()> onFirstShow = {})
        : kit::Page(busyState()), m_onFirstShow(std::move(onFirstShow))
    {
    }

    static kit::BusyState& busyState()
    {
        static kit::BusyState state;
        return state;
    }

protected:
    void FormShow() override
    {
        if (m_onFirstShow)
            m_onFirstShow();
    }

private:
    std::function<void()> m_onFirstShow;
};
