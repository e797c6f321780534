// The resource location that an importing tool passes to fmi2Instantiate: the file URI forms in
// use, percent decoding, and the locations that name no local directory.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <HSF_ResourceLocation.h>

#include "TestHelpers.h"

TEST(HSF_ResourceLocation, FileUrisAndPaths) {
	// Escapes decode to single bytes: "%c3%a4" becomes the two UTF-8 bytes of one letter, and
	// "%25" a plain '%' at the end of the path.
	const std::vector<std::pair<std::string, std::string> > cases = {
		{ "file:///tmp/wall/resources", "/tmp/wall/resources" },
		{ "file:///tmp/wall/resources/", "/tmp/wall/resources" },
		{ "file://localhost/tmp/wall/resources", "/tmp/wall/resources" },
		{ "FILE://LocalHost/tmp/wall", "/tmp/wall" },
		{ "file:/tmp/my%20wall/resources", "/tmp/my wall/resources" },
		{ "file:///tmp/W%c3%a4nde%25", "/tmp/W\xc3\xa4nde%" },
		{ "/tmp/plain path/resources", "/tmp/plain path/resources" },
		{ "file:///", "/" },
	};
	for (const auto & c : cases)
		EXPECT_EQ(HSF::resourceDirectory(c.first), c.second) << c.first;
}


TEST(HSF_ResourceLocation, LocationsThatNameNoLocalDirectory) {
	// The second text may be the whole message or a part of it, but not empty, since an empty one
	// would be found in any message. 'localhost.example' shows that the host is compared whole,
	// not by its beginning; "%2" is an escape cut short, "%zz" one without hex digits.
	const std::vector<std::pair<std::string, std::string> > cases = {
		{ "", "The resource location is empty." },
		{ "file://server/share/wall", "The resource location 'file://server/share/wall' names the host 'server'; only "
									  "local files can be read." },
		{ "file://localhost.example/x", "names the host 'localhost.example'" },
		{ "http://example.org/wall", "The resource location 'http://example.org/wall' is no file URI; only local files "
									 "can be read." },
		{ "file:resources", "The resource location 'file:resources' names no absolute path." },
		{ "resources", "The resource location 'resources' names no absolute path." },
		{ "file://localhost", "The resource location 'file://localhost' names no absolute path." },
		{ "file:///tmp/%2", "The resource location 'file:///tmp/%2' holds an invalid percent encoding." },
		{ "file:///tmp/%zz", "holds an invalid percent encoding." },
		// a zero byte would end the path early
		{ "file:///tmp/a%00b", "holds an invalid percent encoding." },
	};
	for (const auto & c : cases) {
		// The directory returned is dropped; only the message counts here.
		const std::string text = test::messageOf([&] { HSF::resourceDirectory(c.first); });
		EXPECT_NE(text.find(c.second), std::string::npos) << c.first << ": " << text;
	}
}
