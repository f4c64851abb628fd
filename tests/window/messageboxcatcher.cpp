// SPDX-License-Identifier: MIT
#include "messageboxcatcher.h"

namespace {

const MessageBoxCatcher *latest = nullptr;

} // namespace

// Each new catcher hides the last living one and its destructor restores it, so catchers must end
// in reverse order.
MessageBoxCatcher::MessageBoxCatcher() : m_previous(latest) { latest = this; }

MessageBoxCatcher::~MessageBoxCatcher() { latest = m_previous; }

const MessageBoxCatcher *MessageBoxCatcher::current() { return latest; }
