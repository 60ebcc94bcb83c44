#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// One request of the Search dialog to the list view.
struct _SEARCHREQUEST
{
    QString text;
    int option = 0;        // CAbeWordMatcher::Option
    bool downwards = true; // false: towards the first row
    bool matchCase = false;
    bool fromStart = false; // from the first (downwards) or last (upwards) row, not the selection
};

// The word-matching test shared by the Search dialog, the search-bar filter and type-ahead, and
// the row walk of a dialog search. No widgets: the rows come in through a callback.
class CAbeWordMatcher
{
public:
    enum Option { AnyWords = 0, AllWords = 1, NoneWords = 2, StartWith = 3, EndWith = 4 };

    // The dialog's words: the text split at blanks, never an empty word.
    static QStringList SplitWords(const QString& text);

    // Upper-cased in the current locale, as both sides are compared without match case.
    static QString Fold(const QString& text);

    // Whether the cells match the words under `option`; any other option never matches.
    static bool Matches(const QStringList& cells, const QStringList& words, int option, bool matchCase);

    // Same as Matches, for words and cells that are already folded (or compared as they are).
    static bool MatchesPrepared(const QStringList& cells, const QStringList& words, int option);

    // The search-bar filter and type-ahead: some cell begins with the whole text, ignoring case.
    static bool StartsWithText(const QStringList& cells, const QString& text);

    // The row a dialog search selects, or -1. `firstSelected` is the first selected row or -1;
    // `cellsOf(row)` gives the searched cells of a row.
    static int FindRow(int rowCount, int firstSelected, const _SEARCHREQUEST& request,
                       const std::function<QStringList(int)>& cellsOf);
};
