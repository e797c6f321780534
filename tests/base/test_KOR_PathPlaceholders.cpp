#include <gtest/gtest.h>

#include <map>
#include <string>

#include <KOR_Exception.h>
#include <KOR_Path.h>

using KOR::Path;

namespace {

typedef std::map<std::string, Path> PlaceholderMap;

/*! The message of the exception that resolving 'p' with 'map' throws; fails when nothing is thrown. */
KOR::Exception resolveError(const std::string & p, const PlaceholderMap & map) {
	try {
		Path(p).withReplacedPlaceholders(map);
	}
	catch (KOR::Exception & ex) {
		return ex;
	}
	ADD_FAILURE() << "no exception for " << p;
	return KOR::Exception();
}

} // namespace


// *** Portable file names ***

TEST(PathPortableNames, ReplaceInvalidPathChars) {
	const struct { const char * in; const char * out; } cases[] = {
		{" \xC3\x9C" "bung: W\xC3\xA4rme/Feuchte (2) ", "Uebung_ Waerme_Feuchte (2)"},
		{"Stra\xC3\x9F" "e", "Strasse"},
		{"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C", "aeoeueAeOeUe"},
		{"caf\xC3\xA9", "caf__"},
		{"a\tb", "a_b"},
		{"[x]-y_z.txt", "[x]-y_z.txt"},
		{"C:\\dir/x?*", "C__dir_x__"},
		{"   ", ""},
		{"", ""}
	};
	for (const auto & c : cases)
		EXPECT_EQ(Path::replaceInvalidPathChars(c.in), c.out) << c.in;
}


TEST(PathPortableNames, MakeFatCompatible) {
	Path p("/data/a:b?c*d&e");
	p.makeFatCompatible();
	EXPECT_EQ(p.str(), "/data/a_b_c_d_e");
	Path q("/data/a|b");
	q.makeFatCompatible();
	EXPECT_EQ(q.str(), "/data/a|b");
	Path drive("c:\\x");
	drive.makeFatCompatible();
	EXPECT_EQ(drive.str(), "C_/x");
}


// *** Reading and inserting placeholders ***

TEST(PathPlaceholders, PlaceholderString) {
	EXPECT_EQ(Path("${Project Directory}/x").placeholderString(), "Project Directory");
	EXPECT_EQ(Path("$(A)/x").placeholderString(), "A");
	EXPECT_EQ(Path("/a/{b}/c").placeholderString(), "b");
	EXPECT_EQ(Path("/data/x").placeholderString(), "");
	EXPECT_EQ(Path("").placeholderString(), "");
	// both forms: the parenthesised one counts
	EXPECT_EQ(Path("${A}/$(B)/x").placeholderString(), "B");
}


TEST(PathPlaceholders, ExtractPlaceholder) {
	std::string name = "stale";
	Path rest("stale");
	EXPECT_TRUE(Path("${Project Directory}/climate/x.ccd").extractPlaceholder(name, rest));
	EXPECT_EQ(name, "Project Directory");
	EXPECT_EQ(rest.str(), "climate/x.ccd");

	// what stands before the placeholder is not part of the rest
	EXPECT_TRUE(Path("/a/${X}/b").extractPlaceholder(name, rest));
	EXPECT_EQ(name, "X");
	EXPECT_EQ(rest.str(), "b");

	// the bare placeholder: nothing follows
	EXPECT_TRUE(Path("${Project Directory}").extractPlaceholder(name, rest));
	EXPECT_EQ(name, "Project Directory");
	EXPECT_FALSE(rest.isValid());

	// an empty name, and no placeholder at all
	EXPECT_FALSE(Path("${}/x").extractPlaceholder(name, rest));
	EXPECT_EQ(name, "");
	EXPECT_EQ(rest.str(), "x");
	EXPECT_FALSE(Path("/data/x").extractPlaceholder(name, rest));
	EXPECT_EQ(name, "");
	EXPECT_EQ(rest.str(), "/data/x");
}


TEST(PathPlaceholders, InsertPlaceholder) {
	const Path dir("/home/u/proj");
	Path p("/home/u/proj/climate/x.ccd");
	EXPECT_TRUE(p.insertPlaceholder(KOR::PLACEHOLDER_PROJECT_DIR, dir));
	EXPECT_EQ(p.str(), "${Project Directory}/climate/x.ccd");

	Path q("/home/u/project2/a");
	EXPECT_FALSE(q.insertPlaceholder("Project Directory", dir));
	EXPECT_EQ(q.str(), "/home/u/project2/a");

	// the directory itself becomes the bare placeholder, which resolves back to it
	Path same("/home/u/proj");
	EXPECT_TRUE(same.insertPlaceholder("Project Directory", dir));
	EXPECT_EQ(same.str(), "${Project Directory}");
	EXPECT_EQ(same.withReplacedPlaceholders({{"Project Directory", dir}}).str(), "/home/u/proj");

	// an empty directory contains nothing
	Path r("/home/u/x");
	EXPECT_FALSE(r.insertPlaceholder("Empty", Path()));
	EXPECT_EQ(r.str(), "/home/u/x");
	EXPECT_EQ(std::string(KOR::PLACEHOLDER_INSTALL_DIR), "Install Directory");
}


// *** Replacing placeholders ***

TEST(PathPlaceholders, ReplacementExamples) {
	const PlaceholderMap map = {
		{"Material Database", Path("/opt/db/materials")},
		{"Project Directory", Path("/home/u/proj")},
		{"Rel", Path("sub/dir")},
		{"Chain", Path("${Material Database}/old")},
		{"Round", Path("$(Rel)/r")}
	};
	const struct { const char * in; const char * out; } cases[] = {
		{"${Project Directory}/climate/x.ccd", "/home/u/proj/climate/x.ccd"},
		{"${Material Database}/./brick.m6", "/opt/db/materials/brick.m6"},
		{"/base/${Rel}/x", "/base/sub/dir/x"},
		{"${Rel}/x", "sub/dir/x"},
		{"${Chain}/f", "/opt/db/materials/old/f"},			// two passes
		{"  /data//x.txt/ ", "/data//x.txt"},				// no bracket: only normalised
		{"/a/{b}/c", "/a/{b}/c"},							// curly form without placeholder component
		{"$(Rel)/${Rel}/x", "sub/dir/${Rel}/x"},			// parenthesised form only
		{"$(Round)/x", "sub/dir/r/x"}						// same names in the other form
	};
	for (const auto & c : cases)
		EXPECT_EQ(Path(c.in).withReplacedPlaceholders(map).str(), c.out) << c.in;
	// without any bracket even an empty map is fine
	EXPECT_EQ(Path("/data/x").withReplacedPlaceholders(PlaceholderMap()).str(), "/data/x");
}


TEST(PathPlaceholders, ReplacementErrors) {
	const PlaceholderMap map = {
		{"Material Database", Path("/opt/db/materials")},
		{"Project Directory", Path("/home/u/proj")}
	};
	const std::string knownList = "${Material Database} = /opt/db/materials\n${Project Directory} = /home/u/proj";

	KOR::Exception ex = resolveError("${Climate Database}/y.ccd", map);
	EXPECT_EQ(std::string(ex.what()),
			  "Unknown or undefined path placeholder '${Climate Database}'. Known placeholders are:\n" + knownList);
	EXPECT_EQ(std::string(ex.location()), "[Project::replacePlaceHolders]");
	EXPECT_EQ(ex.messages().size(), 1u);

	// a placeholder glued to other text is no placeholder component
	ex = resolveError("${Project Directory}x/f", map);
	EXPECT_EQ(std::string(ex.what()),
			  "Unknown or undefined path placeholder '${Project Directory}'. Known placeholders are:\n" + knownList);

	// an empty map: the list is empty, the message ends with the line break
	ex = resolveError("${A}/f", PlaceholderMap());
	EXPECT_EQ(std::string(ex.what()), "Unknown or undefined path placeholder '${A}'. Known placeholders are:\n");

	// an unclosed placeholder: the rest of the text is quoted
	ex = resolveError("$(A)/$(B", {{"A", Path("a")}});
	EXPECT_EQ(std::string(ex.what()), "Unknown or undefined path placeholder '$(B'. Known placeholders are:\n$(A) = "
			  + Path("a").absolutePath().str());

	ex = resolveError("/base/${A}/x", {{"A", Path("/abs")}});
	EXPECT_EQ(std::string(ex.what()),
			  "Cannot add absolute path '/abs' (from replacing placeholder '${A}') to path part '/base'.");
	EXPECT_EQ(std::string(ex.location()), "[Path::withReplacedPlaceholders]");

	ex = resolveError("${A}/x", {{"A", Path()}});
	EXPECT_EQ(std::string(ex.what()), "Path for placeholder 'A' is empty.");
	EXPECT_EQ(std::string(ex.location()), "[Path::withReplacedPlaceholders]");
}


TEST(PathPlaceholders, CyclesEndAsUnknownPlaceholder) {
	// placeholders that refer to each other would be replaced for ever; the passes stop after
	// one more than the number of names: ${B}/x/f, ${A}/y/x/f, ${B}/x/y/x/f
	const PlaceholderMap cycle = {{"A", Path("${B}/x")}, {"B", Path("${A}/y")}};
	KOR::Exception ex = resolveError("${A}/f", cycle);
	EXPECT_EQ(std::string(ex.location()), "[Project::replacePlaceHolders]");
	EXPECT_EQ(std::string(ex.what()), "Unknown or undefined path placeholder '${B}'. Known placeholders are:\n"
			  "${A} = ${B}/x\n${B} = ${A}/y");

	const PlaceholderMap self = {{"A", Path("${A}/z")}};
	ex = resolveError("${A}/f", self);
	EXPECT_EQ(std::string(ex.what()), "Unknown or undefined path placeholder '${A}'. Known placeholders are:\n"
			  "${A} = ${A}/z");

	// a replacement that multiplies itself stops as well
	const PlaceholderMap doubling = {{"A", Path("${A}/${A}")}};
	ex = resolveError("${A}", doubling);
	EXPECT_EQ(std::string(ex.location()), "[Project::replacePlaceHolders]");

	// a long chain without cycle is resolved completely
	PlaceholderMap chain;
	for (int i = 0; i < 9; ++i)
		chain["P" + std::to_string(i)] = Path("${P" + std::to_string(i + 1) + "}/d" + std::to_string(i));
	chain["P9"] = Path("/root");
	EXPECT_EQ(Path("${P0}/f").withReplacedPlaceholders(chain).str(), "/root/d8/d7/d6/d5/d4/d3/d2/d1/d0/f");
}
