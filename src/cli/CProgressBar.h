#pragma once

#include <QString>

#include <mutex>

// A progress bar on stderr, drawn only when stderr is a terminal, so that logs and pipes stay
// clean. Safe to update from several threads.
class CProgressBar
{
public:
    explicit CProgressBar(bool wanted);
    ~CProgressBar();
    CProgressBar(const CProgressBar&) = delete;
    CProgressBar& operator=(const CProgressBar&) = delete;

    // `label` formats "done/total" after the bar (string id; devices by default).
    void Update(int done, int total, int label = 0);
    // Clears the bar's line.
    void Finish();
    bool IsShown() const { return m_enabled; }

private:
    std::mutex m_mutex;
    bool m_enabled;
    bool m_drawn = false;
};
