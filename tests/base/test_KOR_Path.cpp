/*
 * Pins down how KOR::Path turns text into a normalised path and what its operators and queries
 * make of it. Most tests build a Path from a literal and compare str() with the exact expected
 * text, so a change to normalisation shows up across many sections. Composition and relative paths
 * build on those rules, and some results here depend on others: joining to an empty path gives an
 * absolute one, which decides what absolutePath() returns without a working directory. The tests
 * on the working directory enter a temporary directory through a guard object. Reported errors are
 * collected by a MessageCapture, which must exist before the call under test.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Path.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

using KOR::Path;

namespace {

using test::exceptionText;

using test::WorkingDirectory;

} // namespace


// *** Normalisation ***

TEST(Path, DefaultIsInvalid) {
	Path p;
	EXPECT_FALSE(p.isValid());
	EXPECT_EQ(p.str(), "");
	EXPECT_FALSE(p.isAbsolute());
	EXPECT_EQ(p.drive(), "");
}

TEST(Path, NormalisationTrimsAndTurnsBackslashes) {
	EXPECT_EQ(Path("  C:\\data\\x.txt\t").str(), "C:/data/x.txt");
	// The slash of a drive root is dropped and the letter upper-cased, so "c:/" is held as "C:".
	// isAbsolute() still accepts that form.
	EXPECT_EQ(Path("c:/").str(), "C:");
	EXPECT_EQ(Path("\r /home/u/x \r").str(), "/home/u/x");
	EXPECT_EQ(Path("a\\b\\").str(), "a/b");
}

TEST(Path, NormalisationSimpleForms) {
	EXPECT_EQ(Path("").str(), "");
	// Blanks alone are trimmed to nothing, and an empty text is what makes a path invalid.
	EXPECT_FALSE(Path("  ").isValid());
	EXPECT_EQ(Path("/").str(), "/");
	EXPECT_EQ(Path("..").str(), "..");
	EXPECT_EQ(Path("~/x").str(), "~/x");
	// A lone "./" keeps its dot, while "./a" loses the prefix. Dropping both would leave an empty
	// and so invalid path.
	EXPECT_EQ(Path("./").str(), ".");
	EXPECT_EQ(Path(".").str(), ".");
	EXPECT_EQ(Path("./a").str(), "a");
	EXPECT_EQ(Path("././a").str(), "a");
	EXPECT_EQ(Path("a//").str(), "a");
	EXPECT_EQ(Path("/data/").str(), "/data");
	// The constructor does not interpret the scheme; taking it off is the work of fromURI().
	EXPECT_EQ(Path("file:///a/b").str(), "file:///a/b");
}

// The normalised text is a fixed point: normalised once more it stays as it is, also where one
// step leaves work for another (a file holds the text, and reading it must give the same path).
TEST(Path, NormalisedTextNormalisesToItself) {
	// Each row holds a raw text and its expected form. Trimming and slash removal have to
	// alternate until neither finds work: "a/ / /" becomes "a/ /", then "a/", then "a".
	const struct {
		const char *	m_text;
		const char *	m_normalised;
	} cases[] = {
		{ "photos/brick 7 /", "photos/brick 7" },		// blanks in front of the trailing '/'
		{ "a\t\\", "a" },
		{ "a//", "a" },
		{ "a/ / /", "a" },
		{ "///", "/" },
		{ "././a", "a" },
		{ "./ a", "a" },
		{ ".//a/../b", "/b" },							// absolute behind the "./"
		{ "/a /b/../c/..", "/a" },						// the component left last ends in a blank
		{ "c:/x//", "C:/x" },
		{ "c:/", "C:" },
		{ "./", "." },
		{ "/a/b/..", "/a/b/.." },
		{ "${Project Directory}/x/", "${Project Directory}/x" },
		{ " file:///a/b/ ", "file:///a/b" },
	};
	for (const auto & c : cases) {
		const Path once(c.m_text);
		EXPECT_EQ(once.str(), c.m_normalised) << "'" << c.m_text << "'";
		// The second pass is compared with the first result, not with the table, so a wrong table
		// entry does not hide or fake a missing fixed point.
		EXPECT_EQ(Path(once.str()).str(), once.str()) << "'" << c.m_text << "'";
	}
}

TEST(Path, NormalisationFoldsDotDotInAbsolutePaths) {
	EXPECT_EQ(Path("/a/b/../c").str(), "/a/c");
	// The empty component between the two slashes disappears together with "b/..".
	EXPECT_EQ(Path("/a//b/../c").str(), "/a/c");
	EXPECT_EQ(Path("/a/./b/../c").str(), "/a/./c");
	// A single ".." at the very end leaves the text alone. Once there is an inner "/../", the last
	// one is folded too: "/a/../.." gives "/" in DotDotAboveTheRootIsDropped.
	EXPECT_EQ(Path("/a/b/..").str(), "/a/b/..");
	// Read from the left, "a" and "b" are taken away by the two "..", then "d" by the third, which
	// leaves "c" and "e".
	EXPECT_EQ(Path("/a/b/../../c/d/../e").str(), "/c/e");
	EXPECT_EQ(Path("C:\\a\\b\\..\\c").str(), "C:/a/c");
}

TEST(Path, NormalisationKeepsDotDotInRelativeAndPlaceholderPaths) {
	EXPECT_EQ(Path("a/b/../c").str(), "a/b/../c");
	EXPECT_EQ(Path("../a/../b").str(), "../a/../b");
	// Folding here would take "{b}" out of the text before it could be replaced, so one
	// placeholder keeps every ".." of the path in place.
	EXPECT_EQ(Path("/a/{b}/../c").str(), "/a/{b}/../c");
	EXPECT_EQ(Path("${Project Directory}/../c").str(), "${Project Directory}/../c");
	EXPECT_EQ(Path("/x/$(A)/../c").str(), "/x/$(A)/../c");
}

TEST(Path, DotDotAboveTheRootIsDropped) {
	// decision of the issue: a ".." that would climb above the root is dropped
	EXPECT_EQ(Path("/../a").str(), "/a");
	// The first ".." takes "a" away, the second finds nothing above it and is dropped, and "b"
	// remains.
	EXPECT_EQ(Path("/a/../../b").str(), "/b");
	EXPECT_EQ(Path("/../../a/b").str(), "/a/b");
	// With no component left the result is the root, not an empty text, so the path stays valid.
	EXPECT_EQ(Path("/a/../..").str(), "/");
	// The drive is not a component that ".." can remove.
	EXPECT_EQ(Path("C:/../a").str(), "C:/a");
}

TEST(Path, StaticRemoveRelativeParts) {
	std::vector<std::string> parts = {"a", "b", "..", "c"};
	// The list is changed in place, with no knowledge of a root: a leading ".." is dropped even
	// though the parts could come from a relative path.
	Path::removeRelativeParts(parts);
	EXPECT_EQ(parts, (std::vector<std::string>{"a", "c"}));
	parts = {"..", "a"};
	Path::removeRelativeParts(parts);
	EXPECT_EQ(parts, (std::vector<std::string>{"a"}));
	// A "." counts as an ordinary entry when a ".." follows: "a" goes with the first "..", the
	// second is dropped, and the last one takes the "." away, so "b" stays.
	parts = {"a", "..", "..", "b", ".", ".."};
	Path::removeRelativeParts(parts);
	EXPECT_EQ(parts, (std::vector<std::string>{"b"}));
	parts = {"a", "."};
	Path::removeRelativeParts(parts);
	EXPECT_EQ(parts, (std::vector<std::string>{"a", "."}));
}

TEST(Path, DriveLetterIsUpperCased) {
	EXPECT_EQ(Path("d:/x").str(), "D:/x");
	EXPECT_EQ(Path("d:/x").drive(), "D:");
	EXPECT_TRUE(Path("d:/x").isAbsolute());
	EXPECT_EQ(Path("/x").drive(), "");
}

TEST(Path, NullPointerIsALogicError) {
	// Null is not treated as an empty text. Construction and assignment both throw, so callers
	// must check a pointer that may be null.
	const char * nullText = nullptr;
	EXPECT_THROW({ Path p(nullText); }, std::logic_error);
	Path q;
	EXPECT_THROW(q = nullText, std::logic_error);
}

TEST(Path, AssignmentSetClearSwap) {
	Path p;
	p = std::string(" /a/b/ ");
	EXPECT_EQ(p.str(), "/a/b");
	p = "x\\y";
	EXPECT_EQ(p.str(), "x/y");
	// Like the constructor, set() and both assignments from text normalise what they are given.
	p.set("/c/../d");
	EXPECT_EQ(p.str(), "/d");
	EXPECT_EQ(p.osStr(), p.str());
	Path q("e");
	p.swap(q);
	EXPECT_EQ(p.str(), "e");
	EXPECT_EQ(q.str(), "/d");
	p.clear();
	EXPECT_FALSE(p.isValid());
}

TEST(Path, QueriesAbsoluteAndPlaceholder) {
	EXPECT_TRUE(Path("/a").isAbsolute());
	EXPECT_TRUE(Path("C:").isAbsolute());
	EXPECT_FALSE(Path("a/b").isAbsolute());
	// A leading placeholder makes the path not absolute, whatever it will be replaced with later.
	EXPECT_FALSE(Path("${A}/b").isAbsolute());
	EXPECT_TRUE(Path("${A}/b").hasPlaceholder());
	EXPECT_TRUE(Path("$(A)/b").hasPlaceholder());
	EXPECT_TRUE(Path("/a/{b}").hasPlaceholder());
	EXPECT_TRUE(Path("/a/}x{").hasPlaceholder()); // searched independently
	// Round brackets count only behind a '$', whereas curly ones count on their own but need both
	// the opening and the closing brace.
	EXPECT_FALSE(Path("/a/(b)").hasPlaceholder());
	EXPECT_FALSE(Path("/a/{b").hasPlaceholder());
}

TEST(Path, PlaceholderBrackets) {
	EXPECT_EQ(KOR::placeholderBrackets("$(A)/{b}"), std::make_pair('(', ')'));
	EXPECT_EQ(KOR::placeholderBrackets("${A}/x"), std::make_pair('{', '}'));
	// A pair of null characters means that no placeholder was found.
	EXPECT_EQ(KOR::placeholderBrackets("/x"), std::make_pair('\0', '\0'));
	EXPECT_EQ(KOR::placeholderBrackets("(A)/x"), std::make_pair('\0', '\0'));
}

TEST(Path, Comparison) {
	// Both sides are normalised when they are built, so the trailing slash makes no difference.
	// Case does, also in the comparison with plain text.
	EXPECT_TRUE(Path("/a/b/") == Path("/a/b"));
	EXPECT_TRUE(Path("/a/b") == "/a/b");
	EXPECT_TRUE(Path("/a/b") != Path("/a/c"));
	EXPECT_FALSE(Path("/a/B") == Path("/a/b"));
	EXPECT_TRUE(Path("/a") < Path("/b"));
	EXPECT_FALSE(Path("/b") < Path("/a"));
	std::ostringstream out;
	out << Path("C:\\x");
	EXPECT_EQ(out.str(), "C:/x");
}


// *** Composition ***

TEST(Path, JoinRules) {
	Path p;
	// The separator is added even when the left side is empty, so appending to a default path
	// yields an absolute one.
	p /= Path("a");
	EXPECT_EQ(p.str(), "/a");
	Path d("/data");
	// ".", "/" and an invalid path on the right change nothing, so they can be appended without a
	// check.
	d /= Path(".");
	EXPECT_EQ(d.str(), "/data");
	d /= Path("/");
	EXPECT_EQ(d.str(), "/data");
	d /= Path();
	EXPECT_EQ(d.str(), "/data");
	// The root already ends in a slash and still gets a separator, which gives two.
	// SubBranchWithEmptyComponents builds its input this way.
	EXPECT_EQ((Path("/") / Path("a")).str(), "//a");
	EXPECT_EQ((Path("a") / Path("/b")).str(), "a/b");
	EXPECT_EQ((Path(".") / Path("y")).str(), "y");
	EXPECT_EQ((Path("/a/b") / Path("../c")).str(), "/a/b/../c"); // no normalisation
}

TEST(Path, JoinWithText) {
	Path p("/data");
	p /= std::string("");
	EXPECT_EQ(p.str(), "/data");
	// Text is normalised before it is joined: " ./ " becomes "." and "\\" becomes "/", and both
	// are then ignored as in JoinRules.
	p /= std::string(" ./ ");
	EXPECT_EQ(p.str(), "/data");
	p /= std::string("\\");
	EXPECT_EQ(p.str(), "/data");
	p /= std::string(" x\\y.txt ");
	EXPECT_EQ(p.str(), "/data/x/y.txt");
	p /= "z";
	EXPECT_EQ(p.str(), "/data/x/y.txt/z");

	EXPECT_EQ((Path("/data") / std::string("sub\\f.txt")).str(), "/data/sub/f.txt");
	EXPECT_EQ((Path("/data") / "f.txt").str(), "/data/f.txt");
	EXPECT_EQ((std::string(" /data/ ") / Path("f")).str(), "/data/f");
	EXPECT_EQ(("/data" / Path("f")).str(), "/data/f");
	EXPECT_EQ((Path("/data") / std::string(".")).str(), "/data");
}

TEST(Path, AddPath) {
	Path p("/a");
	p.addPath(Path("/"));
	p.addPath(Path("."));
	p.addPath(Path());
	EXPECT_EQ(p.str(), "/a");
	p.addPath(Path("b/c"));
	EXPECT_EQ(p.str(), "/a/b/c");
}

TEST(Path, PlusAppendsTrimmedText) {
	// Unlike the join operators, + puts no separator between the two texts.
	EXPECT_EQ((Path("/a/b") + ".txt").str(), "/a/b.txt");
	EXPECT_EQ((Path("/a/b") + std::string(" _old\t")).str(), "/a/b_old");
	// "/a/b" and "/../c" first make "/a/b/../c", which folds to "/a/c". The / operator would keep
	// the "..".
	EXPECT_EQ((Path("/a/b") + std::string("/../c")).str(), "/a/c"); // the result is normalised
}

TEST(Path, AddExtension) {
	Path p("/a/b");
	p.addExtension("txt");
	EXPECT_EQ(p.str(), "/a/b.txt");
	Path q("/a/b");
	q.addExtension(" .txt ");
	EXPECT_EQ(q.str(), "/a/b.txt");
	Path r("/a/b");
	// A lone dot or blanks count as no extension, so the name does not end up with a dangling dot.
	r.addExtension(".");
	r.addExtension(" \t");
	EXPECT_EQ(r.str(), "/a/b");
	r.addExtension("x");
	EXPECT_EQ(r.str(), "/a/b.x");
}


// *** Queries on the text ***

TEST(Path, Filename) {
	EXPECT_EQ(Path("/a").filename().str(), "a");
	EXPECT_EQ(Path("/data/x.txt").filename().str(), "x.txt");
	EXPECT_EQ(Path("x.txt").filename().str(), "x.txt");
	// A valid path without a file name gives an invalid Path as its answer. The exception is kept
	// for calls on an invalid path.
	EXPECT_FALSE(Path("C:").filename().isValid());
	EXPECT_FALSE(Path(".").filename().isValid());
	EXPECT_FALSE(Path("/").filename().isValid());
	std::string loc;
	EXPECT_EQ(exceptionText([]() { Path().filename(); }, &loc), "Invalid path: ''");
	EXPECT_EQ(loc, "[Path::filename]");
}

TEST(Path, Extension) {
	EXPECT_EQ(Path("/d/archive.tar.gz").extension(), "gz");
	EXPECT_EQ(Path("a.").extension(), "");
	// The leading dot gets no special treatment: whatever follows the last dot of the last
	// component is the extension.
	EXPECT_EQ(Path(".bashrc").extension(), "bashrc");
	EXPECT_EQ(Path("/a.b/c").extension(), "");
	EXPECT_EQ(Path("/").extension(), "");
	EXPECT_EQ(exceptionText([]() { Path().extension(); }), "Invalid path: ''");
}

TEST(Path, WithoutExtension) {
	EXPECT_EQ(Path("/d/archive.tar.gz").withoutExtension().str(), "/d/archive.tar");
	EXPECT_EQ(Path("/a.b/c").withoutExtension().str(), "/a.b/c");
	EXPECT_EQ(Path("x.txt").withoutExtension().str(), "x");
	EXPECT_EQ(exceptionText([]() { Path().withoutExtension(); }), "Invalid path: ''");
}

TEST(Path, ParentPath) {
	EXPECT_EQ(Path("a").parentPath().str(), ".");
	EXPECT_EQ(Path("/a/b").parentPath().str(), "/a");
	EXPECT_EQ(Path("a/b/c.txt").parentPath().str(), "a/b");
	EXPECT_EQ(Path("C:/x").parentPath().str(), "C:");
	// decision of the issue: the root is the parent of "/data", "/" has none
	EXPECT_EQ(Path("/data").parentPath().str(), "/");
	// The two kinds of root differ: "/" returns an invalid path, while "C:" throws.
	EXPECT_FALSE(Path("/").parentPath().isValid());
	std::string loc;
	EXPECT_EQ(exceptionText([]() { Path("C:").parentPath(); }, &loc), "No parent possible.");
	EXPECT_EQ(loc, "[Path::parentPath]");
	EXPECT_EQ(exceptionText([]() { Path().parentPath(); }, &loc), "Invalid path: ''");
	EXPECT_EQ(loc, "[Path::parentPath]");
}

TEST(Path, ParentLoopEnds) {
	Path p("/a/b/c");
	std::vector<std::string> seen;
	// The loop relies on "/" having an invalid parent. Started from "C:/x" it would not end this
	// way, as parentPath() throws at "C:".
	while (p.isValid()) {
		seen.push_back(p.str());
		p = p.parentPath();
	}
	EXPECT_EQ(seen, (std::vector<std::string>{"/a/b/c", "/a/b", "/a", "/"}));
}

TEST(Path, BranchCount) {
	EXPECT_EQ(Path().branchCount(), 0u);
	EXPECT_EQ(Path("/").branchCount(), 1u);
	// The root counts as a branch of its own: "/", "a" and "b" make three.
	EXPECT_EQ(Path("/a/b").branchCount(), 3u);
	EXPECT_EQ(Path("a/b").branchCount(), 2u);
	EXPECT_EQ(Path("a").branchCount(), 1u);
}

TEST(Path, SubBranch) {
	Path p("/a/b");
	EXPECT_EQ(p.subBranch(1, 2).str(), "a/b");
	// Branch 0 is the root, and joining "a" to it adds a separator, hence the double slash.
	EXPECT_EQ(p.subBranch(0, 3).str(), "//a/b");
	EXPECT_EQ(p.subBranch(0, 0).str(), "/a/b");
	// A count of 0 means everything from the start index to the end.
	EXPECT_EQ(p.subBranch(2, 0).str(), "b");
	EXPECT_EQ(p.subBranch(1, 0).str(), "a/b");
	EXPECT_EQ(Path("a/b/c").subBranch(1, 1).str(), "b");
	std::string loc;
	EXPECT_EQ(exceptionText([&p]() { p.subBranch(0, 4); }, &loc), "Insufficient branches for given count.");
	EXPECT_EQ(loc, "[Path::subBranch]");
	EXPECT_EQ(exceptionText([&p]() { p.subBranch(3, 0); }, &loc), "Illegal index for branch start.");
	EXPECT_EQ(loc, "[Path::subBranch]");
	// Start 2 and count 2 are each within the three branches, but together they reach past the
	// end.
	EXPECT_EQ(exceptionText([&p]() { p.subBranch(2, 2); }, &loc), "Start index or count too large.");
	EXPECT_EQ(loc, "[Path::subBranch]");
	EXPECT_EQ(exceptionText([]() { Path().subBranch(0, 1); }, &loc), "Invalid path: ''");
	EXPECT_EQ(loc, "[Path::subBranch]");
	// Asking for the whole path returns it as it is, even when it is invalid, so this call does
	// not throw.
	EXPECT_EQ(Path().subBranch(0, 0).str(), "");
}

TEST(Path, SubBranchWithEmptyComponents) {
	Path p("/");
	p /= Path("a");            // "//a": three branches, the root and one component
	ASSERT_EQ(p.str(), "//a");
	// branchCount() is one higher than the branches that can be taken out, so ranges that fit the
	// count of 3 still throw below.
	EXPECT_EQ(p.branchCount(), 3u);
	EXPECT_EQ(p.subBranch(1, 1).str(), "a");
	EXPECT_THROW(p.subBranch(0, 3), KOR::Exception);
	EXPECT_THROW(p.subBranch(2, 1), KOR::Exception);
	EXPECT_THROW(p.subBranch(2, 0), KOR::Exception);
}

TEST(Path, IsRootPath) {
	// The order of the arguments does not matter; it is enough that one path contains the other.
	// "/" is the exception and matches only itself.
	EXPECT_TRUE(Path::isRootPath(Path("/a/b"), Path("/a/b/c")));
	EXPECT_TRUE(Path::isRootPath(Path("/a/b/c"), Path("/a/b")));
	EXPECT_TRUE(Path::isRootPath(Path("/a"), Path("/a")));
	EXPECT_FALSE(Path::isRootPath(Path("/a/x"), Path("/a/b")));
	EXPECT_FALSE(Path::isRootPath(Path("/"), Path("/a")));
	EXPECT_TRUE(Path::isRootPath(Path("/"), Path("/")));
	// With one argument the comparison is made against the working directory.
	EXPECT_TRUE(Path::isRootPath(Path::current() / "sub"));
	EXPECT_FALSE(Path::isRootPath(Path("/nonexistent-root-xyz/q")));
}


// *** Relative and absolute paths ***

TEST(Path, CurrentAndAbsolutePath) {
	test::TempDir tmp("hygrion_path");
	const std::string dir = tmp.path();
	{
		WorkingDirectory wd(dir);
		// getcwd() returns a path with links resolved, so this comparison needs a temporary
		// directory whose own path contains none.
		EXPECT_EQ(Path::current().str(), dir);
		EXPECT_EQ(Path(".").absolutePath().str(), dir);
		EXPECT_EQ(Path("x/y").absolutePath().str(), dir + "/x/y");
		EXPECT_EQ(Path("../x").absolutePath(), Path(dir).parentPath() / "x");
		EXPECT_EQ(Path("/a/b").absolutePath().str(), "/a/b");
		// A path with a placeholder comes back unchanged, without the working directory in front.
		EXPECT_EQ(Path("${A}/../x").absolutePath().str(), "${A}/../x");
		EXPECT_FALSE(Path().absolutePath().isValid());
	}
}

TEST(Path, CurrentFailureIsReported) {
	test::TempDir tmp("hygrion_path");
	const std::string dir = tmp.path();
	test::MessageCapture capture;
	{
		WorkingDirectory wd(dir);
		ASSERT_EQ(rmdir(dir.c_str()), 0); // the working directory vanishes, getcwd fails
		EXPECT_FALSE(Path::current().isValid());
		// The size is asserted before indexing, since a plain expectation would carry on and read
		// an entry that is not there.
		ASSERT_EQ(capture.m_entries.size(), 1u);
		const test::MessageCapture::Entry & r = capture.m_entries[0];
		EXPECT_EQ(r.text, "Couldn't deduce user directory. ");
		EXPECT_EQ(r.type, KOR::MSG_ERROR);
		EXPECT_EQ(r.functionId, "[current()]");
		EXPECT_EQ(r.level, -1);
		// Without a working directory the path is joined to an empty one, and by the rule in
		// JoinRules that gives a leading slash. This call may report again and so move the
		// entries, so r must not be used after it.
		EXPECT_EQ(Path("rel/x").absolutePath().str(), "/rel/x");
	}
}

TEST(Path, CanCreateRelativePath) {
	std::string msg = "unchanged";
	EXPECT_TRUE(Path("/a/b").canCreateRelativePath(Path("/a"), msg));
	// The message is written only on failure, which the preset text makes visible.
	EXPECT_EQ(msg, "unchanged");
	EXPECT_FALSE(Path().canCreateRelativePath(Path("/a"), msg));
	EXPECT_EQ(msg, "Empty/invalid path.");
	EXPECT_FALSE(Path("/a").canCreateRelativePath(Path(), msg));
	EXPECT_EQ(msg, "Other path argument is an empty/invalid path.");
	EXPECT_FALSE(Path("C:/x").canCreateRelativePath(Path("D:/y"), msg));
	EXPECT_EQ(msg, "Different drives.");
}

TEST(Path, RelativePath) {
	// The common part is "/home/u". One ".." leaves "q", then "p/m.txt" leads down.
	EXPECT_EQ(Path("/home/u/p/m.txt").relativePath(Path("/home/u/q")).str(), "../p/m.txt");
	EXPECT_EQ(Path("/home/u/p/m.txt").relativePath(Path("/home/u")).str(), "p/m.txt");
	EXPECT_EQ(Path("/a").relativePath(Path("/a/b/c")).str(), "../..");
	EXPECT_EQ(Path("C:/x/y").relativePath(Path("C:/x")).str(), "y");
	// Equal paths give the path itself, still absolute, rather than ".".
	EXPECT_EQ(Path("/a/b").relativePath(Path("/a/b")).str(), "/a/b");
	EXPECT_EQ(Path("/x/y").relativePath(Path("/a/b")).str(), "../../x/y");
	// from the root straight down
	EXPECT_EQ(Path("/x").relativePath(Path("/")).str(), "x");
	EXPECT_EQ(Path("/x/y").relativePath(Path("/")).str(), "x/y");
}

TEST(Path, RelativePathOfRelativeTexts) {
	test::TempDir tmp("hygrion_path");
	const std::string dir = tmp.path();
	{
		WorkingDirectory wd(dir);
		EXPECT_EQ(Path("a/b.txt").relativePath(Path(dir)).str(), "a/b.txt");
		// Both texts are resolved against the working directory first, so "c" is left with one
		// ".." before descending into "a".
		EXPECT_EQ(Path("a/b.txt").relativePath(Path("c")).str(), "../a/b.txt");
	}
}

TEST(Path, RelativePathFailuresAreDebugMessages) {
	test::MessageCapture capture;
	// Failure returns the path unchanged, so a caller can tell it from success only by the result
	// still being absolute or by the debug message.
	EXPECT_EQ(Path("C:/x").relativePath(Path("D:/y")).str(), "C:/x");
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Cannot create relative paths: Different drives.");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_DEBUG);
	EXPECT_EQ(capture.m_entries[0].functionId, "[Path::relativePath]");
	EXPECT_EQ(capture.m_entries[0].level, 1);

	capture.m_entries.clear();
	EXPECT_EQ(Path().relativePath(Path("/a")).str(), "");
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Cannot create relative paths: Empty/invalid path.");

	// the root has no component to descend into: subBranch fails, the path comes back
	capture.m_entries.clear();
	EXPECT_EQ(Path("/").relativePath(Path("/x")).str(), "/");
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Cannot create final path: 'Illegal index for branch start.'");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_DEBUG);
	EXPECT_EQ(capture.m_entries[0].functionId, "[Path::relativePath]");
}

TEST(Path, FromURI) {
	EXPECT_EQ(Path::fromURI("file:///home/u/p.h6p").str(), "/home/u/p.h6p");
	EXPECT_EQ(Path::fromURI("file:/home/u/p.h6p").str(), "/home/u/p.h6p");
	// The slash in front of a drive letter belongs to the URI and is dropped, unlike the one in
	// front of "/home".
	EXPECT_EQ(Path::fromURI("file:///C:/p.h6p").str(), "C:/p.h6p");
	// decision of the issue: a non-absolute rest always gets the root
	EXPECT_EQ(Path::fromURI("file:///a").str(), "/a");
	EXPECT_EQ(Path::fromURI("file:///").str(), "");
	// Percent sequences are not decoded; only the usual normalisation is applied.
	EXPECT_EQ(Path::fromURI("file:///my%20dir/x ").str(), "/my%20dir/x");
	EXPECT_EQ(Path::fromURI("  /plain/text/ ").str(), "/plain/text");
	EXPECT_EQ(Path::fromURI("rel\\x").str(), "rel/x");
}

TEST(Path, FirstCharToUpperUtf8) {
	Path p;
	EXPECT_EQ(p.firstCharToUpperUtf8(""), "");
	EXPECT_EQ(p.firstCharToUpperUtf8("abc"), "Abc");
	EXPECT_EQ(p.firstCharToUpperUtf8("1bc"), "1bc");
	// in the "C" locale a multibyte first character cannot be decoded and stays unchanged
	EXPECT_EQ(p.firstCharToUpperUtf8("\xC3\xA4x"), "\xC3\xA4x");
	// with a UTF-8 locale the umlaut is decoded and upper-cased
	if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {
		// Only the first character changes, from the bytes C3 A4 to C3 84. In such literals the
		// character after a hex escape must not be a hex digit, or it would become part of the
		// escape.
		EXPECT_EQ(p.firstCharToUpperUtf8("\xC3\xA4x/y"), "\xC3\x84x/y");
		EXPECT_EQ(p.firstCharToUpperUtf8("\xC3"), "\xC3"); // cut-off sequence stays
		// The locale belongs to the whole process, so it is set back for the tests that run later.
		// The checks above do not abort, so this line is reached even when one fails.
		std::setlocale(LC_CTYPE, "C");
	}
}

TEST(Path, RemoveTrailingSlash) {
	std::string s = "a//";
	Path::removeTrailingSlash(s);
	// One slash is removed per call, unlike normalisation, which turns "a//" into "a".
	EXPECT_EQ(s, "a/");
	s = "/";
	Path::removeTrailingSlash(s);
	EXPECT_EQ(s, "/");
	s = "a\\";
	Path::removeTrailingSlash(s);
	EXPECT_EQ(s, "a");
	EXPECT_EQ(Path::removeTrailingSlashCopy("/tmp/"), "/tmp");
	EXPECT_EQ(Path::removeTrailingSlashCopy("/"), "/");
	// A text of a single separator stays, whichever slash it is, so the result does not become
	// empty.
	EXPECT_EQ(Path::removeTrailingSlashCopy("\\"), "\\");
	EXPECT_EQ(Path::removeTrailingSlashCopy("ab"), "ab");
}

TEST(Path, FormatStringArgument) {
	EXPECT_EQ(KOR::FormatString("File '%1'.").arg(Path("C:\\x")).str(), "File 'C:/x'.");
}
