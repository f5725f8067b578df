/*
 * Runs a table of addresses through safeWebAddress and checks that complete http and https ones
 * come back in normalised form, while the others yield no URL.
 */
#include "settings/web_address.h"

#include <gtest/gtest.h>

namespace vexley {
namespace {

struct AddressCase {
    const char* text;
    // Compared as a whole string, so the tidying is pinned too: outer spaces go, scheme and host
    // become lower case, and the path keeps its capitals.
    const char* accepted; // the URL handed to the desktop, or null
};

TEST(WebAddressTest, OnlyAbsoluteHttpAndHttpsAddressesWithAHostPass) {
    // An allowed scheme alone is not enough: "http:example.org" has no host. Spaces or control
    // characters inside the address also reject it.
    const AddressCase cases[] = {
        {"https://vexley.example", "https://vexley.example"},
        {"http://example.org/schemes?page=2", "http://example.org/schemes?page=2"},
        {"HTTPS://Example.ORG/Path", "https://example.org/Path"},
        {"  https://example.org/  ", "https://example.org/"},
        {"https://example.org:8080/a", "https://example.org:8080/a"},
        {"", nullptr},
        {"   ", nullptr},
        {"example.org", nullptr},
        {"www.example.org/schemes", nullptr},
        {"//example.org/", nullptr},
        {"/etc/passwd", nullptr},
        {"file:///etc/passwd", nullptr},
        {"file://host/share/run.exe", nullptr},
        {"javascript:alert(1)", nullptr},
        {"data:text/html,<b>hi</b>", nullptr},
        {"mailto:someone@example.org", nullptr},
        {"ftp://example.org/file", nullptr},
        {"smb://example.org/share", nullptr},
        {"vexley-handler:run", nullptr},
        {"https://", nullptr},
        {"http:example.org", nullptr},
        {"https://exa mple.org/", nullptr},
        {"https://example.org/a b", nullptr},
        {"https://example.org/\x01", nullptr},
        {"https://example.org/\nfile:///etc/passwd", nullptr},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto url = safeWebAddress(QString::fromUtf8(c.text));
        if (c.accepted == nullptr) {
            // The message is evaluated only if the check fails, which means that url holds a
            // value.
            EXPECT_FALSE(url.has_value()) << url->toString().toStdString();
        } else {
            // ASSERT ends the test here, before the next line would dereference an empty optional.
            ASSERT_TRUE(url.has_value());
            EXPECT_EQ(url->toString().toStdString(), c.accepted);
        }
    }
}

} // namespace
} // namespace vexley
