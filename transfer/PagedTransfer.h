// The loop shape every page-wise transfer to or from the device shares: one status line per page
// and one step of the progress indicator per acknowledged page.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "device/ExchangeFailure.h"
#include "ports/Expected.h"
#include "ports/ProgressIndicator.h"
#include "ports/StatusLog.h"
#include "text/Message.h"

namespace transfer {

// The page at which a page-wise transfer stopped, and how its exchange failed.
struct PageFailure {
    std::uint32_t page = 0;  // counted from 0: also the number of pages that went through
    device::ExchangeFailure how = device::ExchangeFailure::NoReply;

    bool operator==(const PageFailure&) const = default;
};

// How many pages went through (all of them, or fewer when stopped on request), or the page that
// failed.
using PagesMoved = ports::Expected<std::uint32_t, PageFailure>;

// The texts of one kind of transfer. A page line's format takes the page's number counted from 1
// (%1) and the page count (%2), in plain decimal: "Page written: %1/%2" -> "Page written: 5/64".
struct PagedTransferTexts {
    text::Phrase pageDone;    // e.g. "Page written: %1/%2"
    text::Phrase pageFailed;  // e.g. "Page write error: %1/%2"
    text::Phrase allDone;     // appended after the last page; no words: no line
};

// Calls `transferPage(p)` for p = 0, 1, ... pageCount - 1 in order; it returns Done when the
// device acknowledged page p, else how its exchange failed (ports::Expected<ports::Done,
// ExchangeFailure>).
//  - Before the first page: Start(pageCount).
//  - After an acknowledged page: appends the pageDone line (AppendPageLine), then Advance().
//  - At the first page that fails: appends the pageFailed line and returns that page and how it
//    failed at once; no later page is tried and the indicator is told nothing more.
//  - After the last page: appends allDone (unless empty), then Finish().
// With pageCount 0 no page is tried: Start(0), allDone, Finish() at once.
//  - When `stop` is given and set before a page, the loop ends there without a line: a page
//    is never cut in half, and the caller tells what the stop left.
// Returns the number of acknowledged pages (pageCount when all went through, fewer when
// stopped), or the page that failed.
template <typename TransferPage>
PagesMoved RunPagedTransfer(std::uint32_t pageCount, const PagedTransferTexts& texts,
                            ports::StatusLog& log, ports::ProgressIndicator& progress,
                            const std::atomic<bool>* stop, TransferPage&& transferPage) {
    const auto pageLine = [pageCount](text::Phrase format, std::uint32_t page) {
        return text::Message(format,
                             {text::Message::Number(page + 1), text::Message::Number(pageCount)});
    };

    progress.Start(static_cast<int>(pageCount));
    for (std::uint32_t page = 0; page < pageCount; ++page) {
        if (stop != nullptr && stop->load()) return page;
        if (const auto moved = transferPage(page); !moved) {
            log.Append(pageLine(texts.pageFailed, page));
            return ports::Fail(PageFailure{page, moved.Error()});
        }
        log.AppendPageLine(pageLine(texts.pageDone, page));
        progress.Advance();
    }
    if (!texts.allDone.source.empty()) {
        log.Append(texts.allDone);
    }
    progress.Finish();
    return pageCount;
}

}  // namespace transfer
