/*
 * Reads the latest news, newest first and at most newsCount items, leaving out those whose time of
 * publication is still ahead of the request's clock.
 */
#include "server/rules/News.h"

namespace ff::server {

TitleNewsResult ReadTitleNews(const Request& request) {
    TitleNewsResult result;
    const auto rows =
        request.db.Query("SELECT published, title, body FROM news WHERE published <= ? ORDER BY published DESC LIMIT ?",
                         {SecondsOf(request.now), request.rules.newsCount});
    for (const Row& row : rows)
        result.news.push_back({row.Int64(0), row.Text(1), row.Text(2)});
    return result;
}

} // namespace ff::server
