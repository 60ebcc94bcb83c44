/*
 * Decides whether a row of cells matches a list of words, and walks the rows until one does.
 * SplitWords cuts up the text, Fold removes case differences and MatchesPrepared compares; Matches
 * and FindRow do the folding for it. FindRow does not wrap round: to cover the rows it left out,
 * the caller repeats it with fromStart set.
 */
#include "views/CAbeWordMatcher.h"

#include <QLocale>

#include <algorithm>

QStringList CAbeWordMatcher::SplitWords(const QString& text)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        // 0x3000 is the ideographic space. Blanks in a row or at the ends give no empty word,
        // which every cell would contain.
        if (c == u' ' || c == u'\t' || c == QChar(0x3000)) {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

QString CAbeWordMatcher::Fold(const QString& text)
{
    return QLocale().toUpper(text);
}

// Different cells may satisfy different words: cells "ANN" and "PARIS" meet AllWords for "ANN" and
// "PARIS". With no words at all, AllWords and NoneWords hold and the other options fail.
bool CAbeWordMatcher::MatchesPrepared(const QStringList& cells, const QStringList& words, int option)
{
    const auto anyCell = [&cells](auto test) { return std::any_of(cells.begin(), cells.end(), test); };
    const auto contains = [&anyCell](const QString& word) {
        return anyCell([&word](const QString& cell) { return cell.contains(word); });
    };
    switch (option) {
    case AnyWords:
        return std::any_of(words.begin(), words.end(), contains);
    case AllWords:
        return std::all_of(words.begin(), words.end(), contains);
    case NoneWords:
        return std::none_of(words.begin(), words.end(), contains);
    case StartWith:
        return std::any_of(words.begin(), words.end(), [&anyCell](const QString& word) {
            return anyCell([&word](const QString& cell) { return cell.startsWith(word); });
        });
    case EndWith:
        return std::any_of(words.begin(), words.end(), [&anyCell](const QString& word) {
            return anyCell([&word](const QString& cell) { return cell.endsWith(word); });
        });
    default:
        return false;
    }
}

bool CAbeWordMatcher::Matches(const QStringList& cells, const QStringList& words, int option, bool matchCase)
{
    if (matchCase)
        return MatchesPrepared(cells, words, option);
    QStringList foldedCells;
    foldedCells.reserve(cells.size());
    for (const QString& cell : cells)
        foldedCells << Fold(cell);
    QStringList foldedWords;
    foldedWords.reserve(words.size());
    for (const QString& word : words)
        foldedWords << Fold(word);
    return MatchesPrepared(foldedCells, foldedWords, option);
}

bool CAbeWordMatcher::StartsWithText(const QStringList& cells, const QString& text)
{
    // The text stays one word, blanks included, so "AB C" has to begin a cell as a whole.
    return Matches(cells, QStringList{text}, StartWith, false);
}

int CAbeWordMatcher::FindRow(int rowCount, int firstSelected, const _SEARCHREQUEST& request,
                             const std::function<QStringList(int)>& cellsOf)
{
    if (request.text.isEmpty() || rowCount <= 0)
        return -1;
    QStringList words = SplitWords(request.text);
    // Words are folded once here, cells only for the rows the walk reaches.
    if (!request.matchCase) {
        for (QString& word : words)
            word = Fold(word);
    }
    const auto test = [&](int row) {
        QStringList cells = cellsOf(row);
        if (!request.matchCase) {
            for (QString& cell : cells)
                cell = Fold(cell);
        }
        return MatchesPrepared(cells, words, request.option);
    };

    // s is one past the first selected row, so the walk starts just after (or above) it.
    const int s = request.fromStart ? 0 : std::min(firstSelected + 1, rowCount);
    if (request.downwards) {
        for (int row = std::max(s, 0); row < rowCount; ++row) {
            if (test(row))
                return row;
        }
        return -1;
    }
    // With row 3 of 10 selected s is 4: down starts at row 4, up at row 2. With s = 0, from no
    // selection or fromStart, up starts at row 9. With row 0 selected, up starts at -1 and the
    // loop does not run.
    const int first = s > 0 ? s - 2 : rowCount - 1;
    for (int row = first; row >= 0; --row) {
        if (test(row))
            return row;
    }
    return -1;
}
