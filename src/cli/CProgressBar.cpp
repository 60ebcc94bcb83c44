/*
 * Draws a one-line bar on stderr and erases it again. Update and Finish share m_drawn under one
 * mutex, so Finish clears the line just when something was drawn, and the destructor calls it for
 * callers that leave early.
 */
#include "cli/CProgressBar.h"

#include "cli/CliStrings.h"

#include <cstdio>
#include <unistd.h>

CProgressBar::CProgressBar(bool wanted) : m_enabled(wanted && isatty(STDERR_FILENO) == 1) {}

CProgressBar::~CProgressBar()
{
    Finish();
}

void CProgressBar::Update(int done, int total, int label)
{
    if (!m_enabled || total <= 0)
        return;
    constexpr int kWidth = 30;
    // With done 5 of total 20, 5 * 30 / 20 gives 7 hashes and leaves 23 dots.
    const int filled = done * kWidth / total;
    const QString bar = QString(filled, u'#') + QString(kWidth - filled, u'.');
    const QString line = QStringLiteral("\r[%1] ").arg(bar) +
                         cli::Fmt(label ? label : cli::S_OUT_PROGRESS, {QString::number(done), QString::number(total)});
    const std::lock_guard lock(m_mutex);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    m_drawn = true;
}

void CProgressBar::Finish()
{
    const std::lock_guard lock(m_mutex);
    if (!m_drawn)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    m_drawn = false;
}
