#pragma once
// The loading screen: runs the loading script, which fills the queue, and works the queue one
// action per frame (take an item and show it, then load it), showing the progress in the
// window "loading". When the queue is empty it tells the application, once.

#include "engine/platform/Widget.h"

#include <deque>

class cLoadData;
class cMiddle;

namespace vgk
{
class cCtrl;
}

class cLoadingWidget : public vgk::cWidget
{
public:
    // Registers the screen and creates the window "loading".
    explicit cLoadingWidget(cMiddle* owner);
    ~cLoadingWidget() override;

    void Draw() override;
    void Tick(float dt) override;
    void Activate() override;
    void Deactivate() override;
    // Until the queue is done and the application told.
    bool IsLoading() const override { return m_finishPending; }
    virtual void Enqueue(cLoadData* item);

    size_t GetQueuedCount() const { return m_queue.size(); }
    // The share of items done among all known so far, at most 1.
    float GetProgress() const;

private:
    cMiddle* m_owner;
    std::deque<cLoadData*> m_queue;
    cLoadData* m_inHand = nullptr;
    vgk::cCtrl* m_progress = nullptr;
    vgk::cCtrl* m_label = nullptr;
    float m_done = 0.0f;
    float m_total = 0.0f;
    bool m_finishPending = false;
};

extern cLoadingWidget* g_loadingWidget;
