/*
 * Runs KOR::XMLKeptComments through its cycle: collect() gathers the comments and instructions of
 * a tree that was read, restore() puts them into a tree that was built anew, and the printed
 * result is compared. Two trees meet in each round trip, the read one and the written one, and the
 * collector object carries the nodes between them. ownComments() tells collect() which comments
 * the writer will produce again, so that they don't come back twice. The later tests check that a
 * second round changes nothing, that nodes which can't be kept are reported, and that nodes
 * outside the root survive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <KOR_XMLKeptComments.h>

#include "XMLTestUtils.h"

using xmltest::parse;
using xmltest::print;

namespace {

/*! The writer of the trees below writes one comment "own" into every gap of the root "R", and in
	"L" one comment "head" in front of an element "H".
*/
unsigned int ownComments(const std::string & text, const TiXmlElement * holder, const TiXmlElement *,
						 const TiXmlElement * after)
{
	// The result is a count, not a flag: 1 means one comment with this text in this gap is the
	// writer's, and further ones with the same text belong to the user. In "R" the gap doesn't
	// matter, so 'after' isn't looked at.
	if (holder->ValueStr() == "R")
		return text == "own" ? 1 : 0;
	// The null test has to come before after->ValueStr(), since a gap at the end of "L" has no
	// element behind it.
	return holder->ValueStr() == "L" && after != nullptr && after->ValueStr() == "H" && text == "head" ? 1 : 0;
}

/*! The comments kept from 'read' put into 'written' (a tree as a writer builds it anew), printed
	on one line per node. The writer's own comments are those of ownComments(); comments inside
	an element "Verbatim" are not looked at.
*/
std::string restored(const std::string & read, const std::string & written) {
	TiXmlDocument readDoc;
	// EXPECT_EQ and not ASSERT_EQ, because the fatal macros return without a value and so don't
	// compile in a function that returns a string. An empty string from parse() means success.
	EXPECT_EQ(parse(readDoc, read), "");
	KOR::XMLKeptComments kept;
	// The last argument answers whether an element is looked into: false for "Verbatim" leaves out
	// everything below it.
	kept.collect(readDoc.RootElement(), ownComments, [](const TiXmlElement * e) { return e->ValueStr() != "Verbatim"; });
	TiXmlDocument writtenDoc;
	EXPECT_EQ(parse(writtenDoc, written), "");
	kept.restore(writtenDoc.RootElement());
	std::string out = print(writtenDoc.RootElement());
	std::string compact;
	// Only tabs go, so the expected strings need no indentation but still show the line feeds
	// between nodes. A tab inside a text or comment would vanish too, so a table row can't test
	// one.
	for (char c : out)
		if (c != '\t')
			compact += c;
	return compact;
}

} // namespace


// Each row is one independent round trip through restored(). To add a case, give the expected text
// with line feeds but without tabs.
TEST(XMLKeptComments, CommentsComeBackInTheirPlaces) {
	struct Case {
		const char *	m_name;
		const char *	m_read;
		const char *	m_written;
		const char *	m_expected;
	};
	// Example for the counting of own comments: between S and T the fourth row reads "own",
	// "user", "own". ownComments() claims one "own", so the first is dropped and the group "user",
	// "own" is kept. The written tree already has its "own" in that gap, and the group goes behind
	// it, directly in front of T, which gives "own", "user", "own" again.
	const Case cases[] = {
		{ "unchanged tree: before the first, between, inside a list, at the end",
		  "<R><!--a--><S/><!--b--><L><E name=\"x\"/><!--c--><E name=\"y\"/></L><!--d--></R>",
		  "<R><S/><L><E name=\"x\"/><E name=\"y\"/></L></R>",
		  "<R>\n<!--a-->\n<S />\n<!--b-->\n<L>\n<E name=\"x\" />\n<!--c-->\n<E name=\"y\" />\n</L>\n<!--d-->\n</R>" },
		{ "a run of comments stays one group, in its order",
		  "<R><S/><!--1--><!--2--><!--3--><T/></R>",
		  "<R><S/><T/></R>",
		  "<R>\n<S />\n<!--1-->\n<!--2-->\n<!--3-->\n<T />\n</R>" },
		{ "the writer's own comment is not kept, and the group goes in front of the element after it",
		  "<R><S/><!--user--><!--own--><T/></R>",
		  "<R><S/><!--own--><T/></R>",
		  "<R>\n<S />\n<!--own-->\n<!--user-->\n<T />\n</R>" },
		{ "a second comment with the writer's text in its gap is the user's and kept",
		  "<R><S/><!--own--><!--user--><!--own--><T/></R>",
		  "<R><S/><!--own--><T/></R>",
		  "<R>\n<S />\n<!--own-->\n<!--user-->\n<!--own-->\n<T />\n</R>" },
		{ "the writer's text where the writer writes none is the user's and kept",
		  "<R><L><!--own--><E/><!--head--><H/><!--head--><E/></L></R>",
		  "<R><L><E/><!--head--><H/><E/></L></R>",
		  "<R>\n<L>\n<!--own-->\n<E />\n<!--head-->\n<H />\n<!--head-->\n<E />\n</L>\n</R>" },
		{ "renamed element: the comment stays in front of it (behind its predecessor)",
		  "<R><E name=\"a\"/><!--about b--><E name=\"b\"/><E name=\"c\"/></R>",
		  "<R><E name=\"a\"/><E name=\"renamed\"/><E name=\"c\"/></R>",
		  "<R>\n<E name=\"a\" />\n<!--about b-->\n<E name=\"renamed\" />\n<E name=\"c\" />\n</R>" },
		{ "renamed first element: in front of the first element",
		  "<R><L><!--first--><E name=\"a\"/><E name=\"b\"/></L></R>",
		  "<R><L><E name=\"z\"/><E name=\"b\"/></L></R>",
		  "<R>\n<L>\n<!--first-->\n<E name=\"z\" />\n<E name=\"b\" />\n</L>\n</R>" },
		{ "removed element: the comment goes to the next one",
		  "<R><E name=\"a\"/><!--group--><E name=\"b\"/><E name=\"c\"/></R>",
		  "<R><E name=\"c\"/></R>",
		  "<R>\n<!--group-->\n<E name=\"c\" />\n</R>" },
		{ "elements without a name attribute are known by their position",
		  "<R><A/><!--second--><A/></R>",
		  "<R><A/><A/><A/></R>",
		  "<R>\n<A />\n<!--second-->\n<A />\n<A />\n</R>" },
		{ "trailing comment goes to the very end, behind the writer's comments there",
		  "<R><S/><!--user end--></R>",
		  "<R><S/><!--own--></R>",
		  "<R>\n<S />\n<!--own-->\n<!--user end-->\n</R>" },
		{ "trailing comment whose predecessor is gone: still at the end",
		  "<R><S/><!--end--></R>",
		  "<R><T/></R>",
		  "<R>\n<T />\n<!--end-->\n</R>" },
		{ "removed list: its comments take the list's place, nothing is lost",
		  "<R><S/><L><E name=\"x\"/><!--inside--></L><T/></R>",
		  "<R><S/><T/></R>",
		  "<R>\n<S />\n<!--inside-->\n<T />\n</R>" },
		{ "two groups for the same place keep their order",
		  "<R><E name=\"a\"/><!--1--><E name=\"b\"/><!--2--><E name=\"c\"/></R>",
		  "<R><E name=\"c\"/></R>",
		  "<R>\n<!--1-->\n<!--2-->\n<E name=\"c\" />\n</R>" },
		{ "a comment inside a text is not taken: putting it back would change the text",
		  "<R><T>text<!--in text--></T></R>",
		  "<R><T>text</T></R>",
		  "<R>\n<T>text</T>\n</R>" },
		{ "an element the caller keeps whole is not looked into",
		  "<R><Verbatim><!--kept by its reader--><X/></Verbatim></R>",
		  "<R></R>",
		  "<R />" },
		{ "an element of the path that now holds a text does not take the group",
		  "<R><L><E/><!--c--></L></R>",
		  "<R><L>text</L></R>",
		  "<R>\n<L>text</L>\n<!--c-->\n</R>" },
		{ "instructions and empty comments are kept as comments are, in their order",
		  "<R><S/><?pi a=\"1\"?><!----><!--x--><T><!----></T></R>",
		  "<R><S/><T/></R>",
		  "<R>\n<S />\n<?pi a=\"1\"?>\n<!---->\n<!--x-->\n<T>\n<!---->\n</T>\n</R>" },
		{ "an instruction inside a text is not taken either, nor anything else that is no element",
		  "<R><T>text<?pi?></T><!DOCTYPE d><S/></R>",
		  "<R><T>text</T><S/></R>",
		  "<R>\n<T>text</T>\n<S />\n</R>" },
		{ "the comments of the elements inside an element that holds a text are kept",
		  "<R><M>text<E><!--deep--><F/></E></M></R>",
		  "<R><M><E><F/></E></M></R>",
		  "<R>\n<M>\n<E>\n<!--deep-->\n<F />\n</E>\n</M>\n</R>" },
		{ "empty tree gets the comment",
		  "<R><!--only--></R>",
		  "<R/>",
		  "<R>\n<!--only-->\n</R>" },
	};
	for (const Case & c : cases) {
		// Names the row in a failure message; the rows after a failed one still run.
		SCOPED_TRACE(c.m_name);
		EXPECT_EQ(restored(c.m_read, c.m_written), c.m_expected);
	}
}


TEST(XMLKeptComments, RestoringIsStable) {
	// the written tree read and written again puts every comment in the same place
	const std::string read = "<R><!--a--><S/><L><E name=\"x\"/><!--c--><E name=\"y\"/></L><!--own--><!--d--></R>";
	const std::string written = "<R><S/><L><E name=\"x\"/><E name=\"y\"/></L><!--own--></R>";
	TiXmlDocument first;
	ASSERT_EQ(parse(first, read), "");
	KOR::XMLKeptComments kept;
	const KOR::XMLKeptComments::OwnComment own = ownComments;
	kept.collect(first.RootElement(), own);
	// "own" stands in front of "d" but is counted as the writer's, so three of the four comments
	// are left, in document order.
	EXPECT_EQ(kept.texts(), (std::vector<std::string>{ "a", "c", "d" }));

	TiXmlDocument second;
	ASSERT_EQ(parse(second, written), "");
	kept.restore(second.RootElement());
	const std::string once = print(second.RootElement());

	KOR::XMLKeptComments again;
	// The second tree now holds the writer's "own" beside the restored comments. It must be
	// recognised again here, or the third tree, which has its own "own" from 'written', would end
	// up with two.
	again.collect(second.RootElement(), own);
	TiXmlDocument third;
	ASSERT_EQ(parse(third, written), "");
	again.restore(third.RootElement());
	EXPECT_EQ(print(third.RootElement()), once);

	// restore() keeps what it holds; null roots do nothing
	EXPECT_FALSE(kept.empty());
	// A null root also leaves the earlier content in place: the three texts are still there below.
	kept.collect(nullptr, own);
	kept.restore(nullptr);
	EXPECT_EQ(kept.texts().size(), 3u);
	EXPECT_TRUE(KOR::XMLKeptComments().empty());
}


// What cannot be kept is named, in document order, with the element that held it; the root is
// named by its own name.
TEST(XMLKeptComments, NamesWhatItCannotKeep) {
	TiXmlDocument doc;
	// TinyXML takes whatever begins with "<?xml" for a declaration, so "<?xml-model a?>" isn't
	// seen as a processing instruction and is expected as "<?xml ...?>" among the other nodes.
	ASSERT_EQ(parse(doc, "<!DOCTYPE R>\n<R>text<!--r--><L><E name=\"x\">t<?pi?><!----></E><!ELEMENT e><?xml-model a?></L></R>"),
			  "");
	KOR::XMLKeptComments kept;
	// An empty OwnComment means that no comment is claimed by a writer.
	kept.collect(doc.RootElement(), KOR::XMLKeptComments::OwnComment());
	typedef KOR::XMLKeptComments::Lost Lost;
	// Paths start below the root, with a name attribute added as a predicate, as in
	// "L/E[name='x']". The node outside the root has an empty path and comes last, although the
	// doctype is first in the text.
	const std::vector<Lost> expected = {
		{ Lost::LK_COMMENT_IN_TEXT, "<!--r-->", "R" },
		{ Lost::LK_INSTRUCTION_IN_TEXT, "<?pi?>", "L/E[name='x']" },
		{ Lost::LK_COMMENT_IN_TEXT, "<!---->", "L/E[name='x']" },
		{ Lost::LK_OTHER_IN_ELEMENT, "<!ELEMENT e>", "L" },
		{ Lost::LK_OTHER_IN_ELEMENT, "<?xml ...?>", "L" },
		{ Lost::LK_OTHER_OUTSIDE_ROOT, "<!DOCTYPE R>", "" },
	};
	EXPECT_EQ(kept.lostNodes(), expected);
	// One message per entry of lostNodes(), in the same order.
	EXPECT_EQ(kept.lost(), (std::vector<std::string>{
		"the comment '<!--r-->' in element 'R': an element that holds a text keeps no comment",
		"the processing instruction '<?pi?>' in element 'L/E[name='x']': an element that holds a text keeps no "
		"processing instruction",
		"the comment '<!---->' in element 'L/E[name='x']': an element that holds a text keeps no comment",
		"'<!ELEMENT e>' in element 'L': only comments and processing instructions are kept there",
		"'<?xml ...?>' in element 'L': only comments and processing instructions are kept there",
		"'<!DOCTYPE R>' outside the root element: only comments and processing instructions are kept there" }));
	// Lost nodes don't count as content: nothing here could be kept, so the collector is empty
	// despite six reports.
	EXPECT_TRUE(kept.empty());
}


// A tree that restore() filled is collected as the file it prints: the empty comments and the
// instructions, which are written as verbatim nodes, are found again.
TEST(XMLKeptComments, ARestoredTreeIsCollectedAsItsFile) {
	const std::string read = "<!---->\n<?a?>\n<R><!----><S/><?pi x?><L><!--c--><!----></L></R>\n<!---->\n<?z?>";
	TiXmlDocument first;
	ASSERT_EQ(parse(first, read), "");
	KOR::XMLKeptComments kept;
	// Only the root element is passed, yet the nodes before and after it are found too, which
	// works because it is linked into a document.
	kept.collect(first.RootElement(), KOR::XMLKeptComments::OwnComment());
	EXPECT_EQ(kept.insideRoot(), (std::vector<std::string>{ "<!---->", "<?pi x?>", "<!--c-->", "<!---->" }));
	// texts() gives the bare text of comments inside the root only: the instruction is missing,
	// and so are the two empty comments outside. insideRoot() and outsideRoot() give the full
	// markup instead.
	EXPECT_EQ(kept.texts(), (std::vector<std::string>{ "", "c", "" }));
	EXPECT_EQ(kept.outsideRoot(), (std::vector<std::string>{ "<!---->", "<?a?>", "<!---->", "<?z?>" }));

	TiXmlDocument second;
	ASSERT_EQ(parse(second, "<R><S/><L/></R>"), "");
	// Nodes outside the root are put back as well, before and behind it in the document that holds
	// it.
	kept.restore(second.RootElement());
	// The whole document is printed, as printing the root alone wouldn't show the nodes around it.
	const std::string printed = KOR::printXMLDocument(second);
	EXPECT_EQ(printed, "<!---->\n<?a?>\n<R>\n\t<!---->\n\t<S />\n\t<?pi x?>\n\t<L>\n\t\t<!--c-->\n\t\t<!---->\n\t</L>\n</R>\n"
					   "<!---->\n<?z?>\n");

	// collected from the tree in memory and from the printed file alike
	KOR::XMLKeptComments inMemory;
	inMemory.collect(second.RootElement(), KOR::XMLKeptComments::OwnComment());
	TiXmlDocument third;
	ASSERT_EQ(parse(third, printed), "");
	KOR::XMLKeptComments fromFile;
	fromFile.collect(third.RootElement(), KOR::XMLKeptComments::OwnComment());
	// Both collectors have to match the first one in content and order, and report nothing as
	// lost.
	for (const KOR::XMLKeptComments * k : { &inMemory, &fromFile }) {
		EXPECT_EQ(k->insideRoot(), kept.insideRoot());
		EXPECT_EQ(k->outsideRoot(), kept.outsideRoot());
		EXPECT_TRUE(k->lostNodes().empty());
	}
}
