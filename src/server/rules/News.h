// The title's news, which every player reads alike.
#pragma once

#include "server/rules/Request.h"

namespace ff::server {

/// What has been published by now, newest first.
TitleNewsResult ReadTitleNews(const Request& request);

} // namespace ff::server
