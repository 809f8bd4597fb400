// How one request/reply exchange with the Zeptu failed (device/ReportExchange.h), as data.
#pragma once

namespace device {

enum class ExchangeFailure {
    NotOpen,     // a handle the exchange needs is not open; nothing was sent, or nothing read
    SendFailed,  // the request did not go out whole (the HID layer's write failed or fell short)
    ReadFailed,  // the HID layer failed while waiting for the reply
    NoReply,     // no reply came within the time limit
    ShortReply,  // the reply was shorter than a whole report
    LongReply,   // the reply was longer than a whole report
    WrongEcho,   // the reply does not echo the request's command
    BadSum,      // a page read whose page sum does not match its page data
};

}  // namespace device
