#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <MM_MaterialFunctionBase.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

typedef std::vector<std::string> Lines;

/*! The smallest function group: its own data are the lines in front of its model blocks. */
class TestGroup : public MM::MaterialFunctionBase {
public:
	using MaterialFunctionBase::extractModelData;
	using MaterialFunctionBase::readModelsASCII;
	using MaterialFunctionBase::readModelsBinary;
	using MaterialFunctionBase::writeModels;
	using MaterialFunctionBase::writeModelsBinary;

	void read(const std::string & data) override { m_ownText = extractModelData(data); }
	void read(const std::vector<std::string> & lines) override { m_ownLines = extractModelData(lines); }
	void readBinary(std::istream & in) override { readModelsBinary(in); }
	void write(std::ostream & out, unsigned int indent, MM::MaterialDirection, bool) const override {
		out << std::string(indent, ' ') << "[GROUP]\n";
		writeModels(out, indent + 2);
	}
	void writeBinary(std::ostream & out) const override { writeModelsBinary(out); }

	std::string	m_ownText;
	Lines		m_ownLines;
};

/*! The identifiers of the model list, in order. */
std::vector<std::string> ids(const MM::MaterialFunctionBase & g) {
	std::vector<std::string> result;
	for (const auto & p : g.m_models)
		result.push_back(p.first);
	return result;
}

/*! The texts of the message stack that 'f' throws, innermost first. */
std::vector<std::string> stack(const std::function<void()> & f) {
	std::vector<std::string> texts;
	for (const KOR::Exception::MsgInfo & m : test::stackOf(f))
		texts.push_back(m.m_what);
	return texts;
}

/*! The non-empty lines of a text, as the file reader hands them to a group. */
Lines linesOf(const std::string & text) {
	Lines lines;
	std::istringstream in(text);
	for (std::string line; std::getline(in, line);)
		if (!line.empty())
			lines.push_back(line);
	return lines;
}

} // namespace


TEST(MM_MaterialFunctionBase, ExtractModelDataCutsTheBlocksOff) {
	struct Case {
		const char *				text;
		const char *				own;		// text form result
		std::size_t					ownLines;	// line-list form result: number of own lines
		std::vector<std::string>	models;
	};
	const Case cases[] = {
		// no block: unchanged, the list keeps its earlier block
		{ "A = 1\nB = 2\n", "A = 1\nB = 2\n", 2, { "OLD" } },
		// blocks only
		{ "[MODEL]\nTYPE = GAUSS\nGAUSS_MODALITY = 1\n", "", 0, { "GAUSS", "OLD" } },
		// own lines, then two blocks with a comment and an empty line inside
		{ "A = 1\n  [MODEL]\n  TYPE = VAN_GENUCHTEN\n  X = 1 ; the comment\n\n  Y = 2\n[MODEL]\nTYPE = GAUSS\nZ = 3\n",
		  "A = 1", 1, { "GAUSS", "OLD", "VAN_GENUCHTEN" } },
		// blanks and tabs in front of the head are not part of the own text
		{ "A = 1\n \t[MODEL]\nTYPE = GAUSS\nZ = 3\n", "A = 1", 1, { "GAUSS", "OLD" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		TestGroup text;
		text.m_models["OLD"].m_type = "OLD";
		text.read(std::string(c.text));
		EXPECT_EQ(text.m_ownText, c.own);
		EXPECT_EQ(ids(text), c.models);

		TestGroup lines;
		lines.m_models["OLD"].m_type = "OLD";
		const Lines all = linesOf(c.text);
		lines.read(all);
		EXPECT_EQ(lines.m_ownLines, Lines(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(c.ownLines)));
		EXPECT_EQ(ids(lines), c.models);
	}

	// the comment and the empty line are gone from the block read from text
	TestGroup g;
	g.read(std::string(cases[2].text));
	EXPECT_EQ(g.m_models["VAN_GENUCHTEN"].strings("X"), "1");
	EXPECT_EQ(g.m_models["VAN_GENUCHTEN"].strings("Y"), "2");
	// a line reading MODEL counts as head in the text form
	g.read(std::string("[MODEL]\nTYPE = A\nP = 1\nMODEL\nTYPE = B\nP = 2\n"));
	EXPECT_EQ(g.m_models["B"].strings("P"), "2");
}


TEST(MM_MaterialFunctionBase, SameTypeTwiceKeepsTheSecondBlock) {
	test::MessageCapture messages;
	TestGroup g;
	g.read(std::string("[MODEL]\nTYPE = GAUSS\nP = 1\n[MODEL]\nTYPE = GAUSS\nP = 2\n"));
	ASSERT_EQ(ids(g), std::vector<std::string>({ "GAUSS" }));
	EXPECT_EQ(g.m_models["GAUSS"].strings("P"), "2");
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text,
			  "Duplicate model parametrization block with type 'GAUSS' found. Overwriting first parameter block.\n");
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_PROGRESS);
	EXPECT_EQ(messages.m_entries[0].level, 2);
	EXPECT_EQ(messages.m_entries[0].functionId, "[MaterialFunctionBase::extractModelData]");

	g.read(Lines{ "[MODEL]", "TYPE = GAUSS", "P = 3" });
	EXPECT_EQ(g.m_models["GAUSS"].strings("P"), "3");
	EXPECT_EQ(messages.m_entries.size(), 2u);
}


TEST(MM_MaterialFunctionBase, BlockErrorsNameTheBlockNumber) {
	test::MessageCapture messages;
	TestGroup text;
	EXPECT_EQ(stack([&] { text.read(std::string("[MODEL]\nTYPE = GAUSS\nP = 1\n[MODEL]\nX = 1 ; no type\n")); }),
			  std::vector<std::string>({ "Missing TYPE keyword in model data block:\nX = 1\n", "Error reading model parameter #2." }));
	EXPECT_EQ(ids(text), std::vector<std::string>({ "GAUSS" })) << "the first block stays stored";

	TestGroup lines;
	EXPECT_EQ(stack([&] { lines.read(Lines{ "A = 1", "[MODEL]", "TYPE = GAUSS", "P = 1", " [MODEL]", "X = 1", "Y = 2" }); }),
			  std::vector<std::string>({ "Missing TYPE keyword in model data block:\n [MODEL]X = 1Y = 2",
										 "Error reading model parameter #2." }));
	EXPECT_EQ(ids(lines), std::vector<std::string>({ "GAUSS" }));

	// errors of the block reader are chained under the block's number
	EXPECT_EQ(stack([&] { lines.read(Lines{ "[MODEL]", "TYPE = GAUSS", "P =" }); }),
			  std::vector<std::string>({ "Missing value for keyword 'P'!", "Error reading model data!",
										 "Error reading model parameter #1." }));

	// the first head followed by more text on its line: no block is read
	TestGroup bad;
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { bad.read(std::string("A = 1\n[MODEL] TYPE = GAUSS\nP = 1\n")); }, &where),
			  "Expected keyword/section title!");
	EXPECT_EQ(where, "[explode_section]");
	EXPECT_TRUE(bad.m_models.empty());
}


TEST(MM_MaterialFunctionBase, ConvertsPreV6GaussLines) {
	// modality 2, then the triples (W, R, S): (0.7, 5e-5, 0.4) and (0.3, 1e-7, 0.6)
	EXPECT_EQ(MM::transferPreV6GAUSSModel("2 0.7 5e-5 0.4 0.3 1e-7 0.6"),
			  "TYPE = GAUSS\n"
			  "GAUSS_MODALITY           = 2\n"
			  "GAUSS_Si                 = 0.4\t0.6\n"
			  "GAUSS_Wi                 = 0.7\t0.3\n"
			  "GAUSS_Ri                 = 5e-05\t1e-07\n");
	EXPECT_EQ(MM::transferPreV6GAUSSModel("1 1 1e-5 0.5 0.2"),		// an incomplete last triple is dropped
			  "TYPE = GAUSS\n"
			  "GAUSS_MODALITY           = 1\n"
			  "GAUSS_Si                 = 0.5\n"
			  "GAUSS_Wi                 = 1\n"
			  "GAUSS_Ri                 = 1e-05\n");
	EXPECT_EQ(MM::transferPreV6GAUSSModel("2 0.7 5e-5 0.4"), "");		// modality 2, one triple
	EXPECT_EQ(MM::transferPreV6GAUSSModel("x 1 2 3"), "");
	EXPECT_EQ(MM::transferPreV6GAUSSModel(""), "");
	EXPECT_EQ(MM::transferPreV6GAUSSModel("0"),
			  "TYPE = GAUSS\n"
			  "GAUSS_MODALITY           = 0\n"
			  "GAUSS_Si                 = \n"
			  "GAUSS_Wi                 = \n"
			  "GAUSS_Ri                 = \n");
}


TEST(MM_MaterialFunctionBase, ConvertsPreV6SerialParallelLines) {
	const std::string head =
			"TYPE = SERIAL_PARALLEL\n"
			"SP_KScale           = 1\n"
			"SP_SP               = 0.5\n"
			"SP_UNSAT         = true\n"
			"SP_UseAdsorption    = false\n"
			"SP_pCmax            = 6\n";
	EXPECT_EQ(MM::transferPreV6SPModel("1 0.5 1 0 6 0"), head);
	EXPECT_EQ(MM::transferPreV6SPModel("1 0.5 1 0 6 2 0.1 1e-9 0.25 2e-8"),
			  head + "SP_ThetaLAdditional    = 0.1\t0.25\nSP_Kl                  = 1e-09\t2e-08\n");
	const char * const unusable[] = {
		"1 0.5 2 0 6 0",				// flag 2
		"1 0.5 1 0 6 3 0.1 1e-9 0.25 2e-8",	// fewer pairs than the count
		"1 0.5 1 0 6 2 0.1 1e-9 0.25",	// incomplete last pair
		"1 0.5 1 0 6 -1",				// negative count
		"1 0.5 1 0 6",					// no count
		"1 0.5 1",
		"",
		"1 0.5 1 0 6 4000000000 0.1 1e-9",	// huge count, nothing behind it
	};
	for (const char * line : unusable)
		EXPECT_EQ(MM::transferPreV6SPModel(line), "") << line;
}


TEST(MM_MaterialFunctionBase, ReadModelsAsciiStoresUnderTheGivenIdentifier) {
	test::MessageCapture messages;
	TestGroup g;
	g.readModelsASCII(std::string("2 0.7 5e-5 0.4 0.3 1e-7 0.6"), "GAUSS");
	EXPECT_EQ(g.m_models["GAUSS"].m_type, "GAUSS");
	EXPECT_EQ(g.m_models["GAUSS"].strings("GAUSS_Ri"), "5e-05\t1e-07");

	// the stream form reads the following line itself
	std::istringstream in("1 0.5 1 0 6 0\nNEXT = 1\n");
	g.readModelsASCII(in, "SP_MODEL");
	EXPECT_EQ(g.m_models["SP_MODEL"].m_type, "SERIAL_PARALLEL");
	EXPECT_EQ(g.m_models["SP_MODEL"].strings("SP_UNSAT"), "true");
	EXPECT_EQ(g.m_models["SP_MODEL"].strings("SP_UseAdsorption"), "false");
	std::string rest;
	std::getline(in, rest);
	EXPECT_EQ(rest, "NEXT = 1");
	EXPECT_TRUE(messages.m_entries.empty());

	// lines that do not fit and unknown identifiers give empty blocks; a second definition warns
	g.readModelsASCII(std::string("2 0.7 5e-5 0.4"), "GAUSS");
	g.readModelsASCII(std::string("1 2 3"), "OTHER");
	g.readModelsASCII(in, "MY_SP_MODEL_2");					// at the end of the stream
	EXPECT_TRUE(g.m_models["GAUSS"].empty());
	EXPECT_TRUE(g.m_models["OTHER"].empty());
	EXPECT_TRUE(g.m_models["MY_SP_MODEL_2"].empty());
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text, "Multiple definitions of model identifier 'GAUSS'!");
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(messages.m_entries[0].level, -1);
	EXPECT_EQ(messages.m_entries[0].functionId, "[MaterialFunctionBase::readModelsASCII]");

	// empty blocks write nothing
	std::ostringstream out;
	g.write(out, 0, MM::MD_NONE, false);
	EXPECT_EQ(out.str(),
			  "[GROUP]\n"
			  "  [MODEL]\n"
			  "    TYPE                     = SERIAL_PARALLEL\n"
			  "    SP_KScale                = 1\n"
			  "    SP_SP                    = 0.5\n"
			  "    SP_UNSAT                 = true\n"
			  "    SP_UseAdsorption         = false\n"
			  "    SP_pCmax                 = 6\n");

	// a GAUSS line of modality 0 converts into a block that cannot be read
	EXPECT_EQ(stack([&] { g.readModelsASCII(std::string("0"), "GAUSS"); }),
			  std::vector<std::string>({ "Missing value for keyword 'GAUSS_Si'!", "Error reading model data!" }));
}


TEST(MM_MaterialFunctionBase, GroupsAreValues) {
	TestGroup a;
	a.read(std::string("[MODEL]\nTYPE = GAUSS\nP = 1\n"));
	TestGroup b = a;
	b.m_models["GAUSS"].m_strings["P"] = "2";
	EXPECT_EQ(a.m_models["GAUSS"].strings("P"), "1");
	b.clear();
	EXPECT_TRUE(b.m_models.empty());
	EXPECT_EQ(a.m_models.size(), 1u);
}


TEST(MM_MaterialFunctionBase, BinaryModelListRoundTrip) {
	TestGroup g;
	g.read(std::string("[MODEL]\nTYPE = GAUSS\nP = 1\n[MODEL]\nTYPE = VAN_GENUCHTEN\nP = 1\n"));
	std::ostringstream out;
	g.writeBinary(out);
	// count 2 (8 bytes), then per block a 4-byte length and the identifier; blocks hold no bytes
	const std::string expected = test::bytesOf(std::uint64_t(2)) + test::bytesOf(std::uint32_t(5)) + "GAUSS" +
								 test::bytesOf(std::uint32_t(13)) + "VAN_GENUCHTEN";
	EXPECT_EQ(out.str(), expected);

	TestGroup back;
	back.m_models["OLD"].m_type = "OLD";
	std::istringstream in(out.str());
	back.readBinary(in);
	EXPECT_EQ(ids(back), std::vector<std::string>({ "GAUSS", "OLD", "VAN_GENUCHTEN" }));
	EXPECT_TRUE(back.m_models["GAUSS"].empty());
	EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
}


TEST(MM_MaterialFunctionBase, DamagedBinaryModelListsThrowAndStoreNothing) {
	TestGroup g;
	g.read(std::string("[MODEL]\nTYPE = GAUSS\nP = 1\n[MODEL]\nTYPE = VAN_GENUCHTEN\nP = 1\n"));
	std::ostringstream out;
	g.writeBinary(out);
	const std::string full = out.str();

	std::vector<std::string> inputs;
	for (std::size_t n = 0; n < full.size(); ++n)
		inputs.push_back(full.substr(0, n));									// every truncation
	inputs.push_back(test::bytesOf(std::uint64_t(1) << 60) + full.substr(8));	// count the bytes cannot hold
	inputs.push_back(test::bytesOf(std::uint64_t(5)) + full.substr(8));		// count 5, two blocks
	for (const std::string & bytes : inputs) {
		TestGroup back;
		back.m_models["OLD"].m_type = "OLD";
		std::istringstream in(bytes);
		std::string where;
		EXPECT_EQ(test::exceptionText([&] { back.readBinary(in); }, &where),
				  "Error reading model parameter list from input stream!") << bytes.size() << " bytes";
		EXPECT_EQ(where, "[MaterialFunctionBase::readModelsBinary]");
		EXPECT_EQ(ids(back), std::vector<std::string>({ "OLD" }));
	}

	// an identifier longer than 10000 bytes
	const std::string longId = test::bytesOf(std::uint64_t(1)) + test::bytesOf(std::uint32_t(10001)) +
							   std::string(10001, 'x');
	TestGroup back;
	std::istringstream in(longId);
	const std::vector<std::string> s = stack([&] { back.readBinary(in); });
	ASSERT_EQ(s.size(), 2u);
	EXPECT_EQ(s[0], "String length exceeds given maximum!");
	EXPECT_EQ(s[1], "Error reading model parameter list from input stream!");
	EXPECT_TRUE(back.m_models.empty());
}
