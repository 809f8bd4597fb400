// The loop shape every page-wise transfer to or from the device shares: one status line per page
// and one step of the progress indicator per acknowledged page.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "ports/ProgressIndicator.h"
#include "ports/StatusLog.h"

namespace device {

// The texts of one kind of transfer. A page line is the text, the page's number counted from 1,
// "/" and the page count, in plain decimal: "Page written: 5/64".
struct PagedTransferTexts {
    std::string_view pageDone;    // e.g. "Page written: "
    std::string_view pageFailed;  // e.g. "Page write error: "
    std::string_view allDone;     // appended after the last page; empty: no line
};

// Calls `transferPage(p)` for p = 0, 1, ... pageCount - 1 in order; it returns true when the
// device acknowledged page p.
//  - Before the first page: Start(pageCount).
//  - After an acknowledged page: appends the pageDone line (AppendPageLine), then Advance().
//  - At the first page that fails: appends the pageFailed line and returns at once; no later
//    page is tried and the indicator is told nothing more.
//  - After the last page: appends allDone (unless empty), then Finish().
// With pageCount 0 no page is tried: Start(0), allDone, Finish() at once.
//  - When `stop` is given and set before a page, the loop ends there without a line: a page
//    is never cut in half, and the caller tells what the stop left.
// Returns the number of acknowledged pages (pageCount when all went through).
template <typename TransferPage>
std::uint32_t RunPagedTransfer(std::uint32_t pageCount, const PagedTransferTexts& texts,
                               ports::StatusLog& log, ports::ProgressIndicator& progress,
                               const std::atomic<bool>* stop, TransferPage&& transferPage) {
    const auto pageLine = [pageCount](std::string_view text, std::uint32_t page) {
        std::string line(text);
        line += std::to_string(page + 1);
        line += '/';
        line += std::to_string(pageCount);
        return line;
    };

    progress.Start(static_cast<int>(pageCount));
    for (std::uint32_t page = 0; page < pageCount; ++page) {
        if (stop != nullptr && stop->load()) return page;
        if (!transferPage(page)) {
            log.Append(pageLine(texts.pageFailed, page));
            return page;
        }
        log.AppendPageLine(pageLine(texts.pageDone, page));
        progress.Advance();
    }
    if (!texts.allDone.empty()) {
        log.Append(texts.allDone);
    }
    progress.Finish();
    return pageCount;
}

}  // namespace device
