#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <string>
#include <vector>

#include <STEPRA_RestartChecksums.h>
#include <STEPRA_RestartFingerprint.h>

#include "TestHelpers.h"
#include "TestRestartSums.h"

namespace {

using STEPRA::RestartChecksums;
using STEPRA::RestartFingerprint;

RestartFingerprint fingerprint(const std::vector<RestartFingerprint::Part> & layout,
							   const std::vector<RestartFingerprint::Part> & conditions)
{
	RestartFingerprint f;
	f.m_layout = layout;
	f.m_conditions = conditions;
	return f;
}

} // namespace


// The text behind a part's hash: keys, numbers in their shortest round-trip form (also under a
// global locale with a decimal comma), texts with their length, so that "a=b" as one text and as
// a key with a value cannot be confused.
TEST(RestartFingerprint, HasherTextIsExact) {
	// a global locale with a decimal comma and digit groups
	struct Comma : std::numpunct<char> {
		char do_decimal_point() const override { return ','; }
		char do_thousands_sep() const override { return '.'; }
		std::string do_grouping() const override { return "\3"; }
	};
	const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
	STEPRA::FingerprintHasher h;
	h.add("x", 0.1).add("n", 3).add("flag", true).add("name", "a=b").add("list", std::vector<double>{25, -1e-300, 1234567})
		.add("y", 0.30000000000000004).addHash("m", 0xabcull);
	std::locale::global(before);
	const std::string text = "x=0.1\nn=3\nflag=1\nname[3]=a=b\nlist=3\n=25\n=-1e-300\n=1234567\ny=0.30000000000000004\n"
							 "m#0000000000000abc\n";
	EXPECT_EQ(h.hash(), STEPRA::restartBlockChecksum(text.data(), text.size()));
	// the shortest form reads back as the value
	EXPECT_EQ(std::strtod("0.30000000000000004", nullptr), 0.1 + 0.2);

	STEPRA::FingerprintHasher a;
	a.add("k", std::string("a=b"));
	STEPRA::FingerprintHasher b;
	b.add("k", std::string("a")).add("", std::string("b"));
	EXPECT_NE(a.hash(), b.hash());
	// the next double is another value
	STEPRA::FingerprintHasher c;
	c.add("x", 0.1);
	STEPRA::FingerprintHasher d;
	d.add("x", 0.10000000000000002);
	EXPECT_NE(c.hash(), d.hash());
}


// The layouts are compared part by part, by name: a part only one side has (a model of another
// version) is left out. Conditions are named when changed, new or gone.
TEST(RestartFingerprint, PartsAreComparedByName) {
	const RestartFingerprint stored = fingerprint({{"grid widths", 1}, {"materials", 2}, {"old part", 3}},
												  {{"boundary condition 'Outside'", 10}, {"interface 'Inside'", 11},
												   {"climate condition 'Gone'", 12}});
	const RestartFingerprint same = fingerprint({{"materials", 2}, {"grid widths", 1}, {"new part", 9}},
												{{"interface 'Inside'", 11}, {"boundary condition 'Outside'", 10},
												 {"climate condition 'Gone'", 12}});
	EXPECT_TRUE(same.differingLayout(stored).empty());
	EXPECT_TRUE(same.changedConditions(stored).empty());

	const RestartFingerprint other = fingerprint({{"grid widths", 5}, {"materials", 6}},
												 {{"boundary condition 'Outside'", 20}, {"interface 'Inside'", 11},
												  {"climate condition 'New'", 13}});
	EXPECT_EQ(other.differingLayout(stored), (std::vector<std::string>{"grid widths", "materials"}));
	EXPECT_EQ(other.changedConditions(stored), (std::vector<std::string>{"boundary condition 'Outside'",
		"climate condition 'New' (new)", "climate condition 'Gone' (removed)"}));

	// parts of a group are named by the group, once, and say how they differ; a line that they
	// share comes once. What names the group and says how is not stored.
	const RestartFingerprint before = fingerprint({{"grid widths", 1}, {"number of layer 1", 4}, {"number of layer 2", 5}},
												  {});
	RestartFingerprint now = before;
	now.m_layout[1].m_hash = 6;
	now.m_layout[2].m_hash = 7;
	for (std::size_t i = 1; i < 3; ++i) {
		now.m_layout[i].m_group = "numbers";
		now.m_layout[i].m_difference = [i](std::uint64_t stored) {
			return std::vector<std::string>{"where numbers come from", "layer " + std::to_string(i) + " had "
											+ std::to_string(stored)};
		};
	}
	EXPECT_EQ(now.differingLayout(before), std::vector<std::string>{"numbers"});
	EXPECT_EQ(now.layoutDifferences(before), (std::vector<std::string>{"where numbers come from", "layer 1 had 4",
																	   "layer 2 had 5"}));
	now.m_layout[0].m_hash = 2;
	EXPECT_EQ(now.differingLayout(before), (std::vector<std::string>{"grid widths", "numbers"}));
	EXPECT_TRUE(before.layoutDifferences(now).empty());
	RestartFingerprint back;
	std::uint32_t version = 0;
	std::string reason;
	ASSERT_TRUE(back.decode(now.encode(), version, reason)) << reason;
	EXPECT_EQ(back.differingLayout(before), (std::vector<std::string>{"grid widths", "number of layer 1",
																	  "number of layer 2"}));

	EXPECT_EQ(RestartFingerprint::listText({}), "");
	EXPECT_EQ(RestartFingerprint::listText({"a"}), "a");
	EXPECT_EQ(RestartFingerprint::listText({"a", "b"}), "a and b");
	EXPECT_EQ(RestartFingerprint::listText({"a", "b", "c"}), "a, b and c");
}


// The stored form reads back as it was written; bytes cut short anywhere or followed by more
// are refused with a reason, and so is a changed byte anywhere behind the version (a part whose
// name changed would otherwise drop out of the comparison unseen); a fingerprint of an earlier
// version (1: the parts alone; 2: with their check sum) is read whole but without its parts, and
// one of a version this program does not know is taken as it is.
TEST(RestartFingerprint, StoredFormReadsBackAndDamageIsFound) {
	const RestartFingerprint f = fingerprint({{"grid widths", 0x0102030405060708ull}, {"", 0}},
											 {{"boundary condition 'Außen'", 42}});
	const std::string bytes = f.encode();
	// version, count, (hash, length, name) per part, count, parts, then the FNV-1a hash of it all
	const std::string parts = test::u32(3) + test::u32(2) + test::u64(0x0102030405060708ull) + test::u32(11)
							  + "grid widths" + test::u64(0) + test::u32(0) + test::u32(1) + test::u64(42) + test::u32(27)
							  + "boundary condition 'Außen'";
	EXPECT_EQ(bytes, parts + test::u64(STEPRA::restartBlockChecksum(parts.data(), parts.size())));
	RestartFingerprint back;
	std::uint32_t version = 0;
	std::string reason;
	ASSERT_TRUE(back.decode(bytes, version, reason)) << reason;
	EXPECT_EQ(version, 3u);
	ASSERT_EQ(back.m_layout.size(), 2u);
	EXPECT_EQ(back.m_layout[0].m_name, "grid widths");
	EXPECT_EQ(back.m_layout[0].m_hash, 0x0102030405060708ull);
	EXPECT_EQ(back.m_conditions[0].m_name, "boundary condition 'Außen'");

	for (std::size_t n = 0; n < bytes.size(); ++n) {
		SCOPED_TRACE(n);
		EXPECT_FALSE(back.decode(bytes.substr(0, n), version, reason));
		EXPECT_FALSE(reason.empty());
		EXPECT_TRUE(back.m_layout.empty());
	}
	// one changed bit of any byte behind the version
	for (std::size_t i = 4; i < bytes.size(); ++i) {
		SCOPED_TRACE(i);
		std::string changed = bytes;
		changed[i] = static_cast<char>(changed[i] ^ 0x04);
		EXPECT_FALSE(back.decode(changed, version, reason));
		EXPECT_FALSE(reason.empty());
		EXPECT_TRUE(back.m_layout.empty());
	}
	std::string renamed = bytes;
	renamed[renamed.find("grid")] = 'G';
	EXPECT_FALSE(back.decode(renamed, version, reason));
	EXPECT_EQ(reason, "its parts do not give their check sum");
	EXPECT_FALSE(back.decode(bytes + "x", version, reason));
	EXPECT_EQ(reason, "1 bytes follow its check sum");
	EXPECT_FALSE(back.decode(parts, version, reason));
	EXPECT_EQ(reason, "it ends inside the check sum of its parts");
	EXPECT_FALSE(back.decode(test::u32(3) + test::u32(0xFFFFFFFF), version, reason));
	EXPECT_EQ(reason, "it gives 4294967295 parts");

	// the earlier versions: the same parts, without their check sum (1) and with it (2)
	const std::string first = test::u32(1) + parts.substr(4);
	const std::string secondParts = test::u32(2) + parts.substr(4);
	const std::string second = secondParts + test::u64(STEPRA::restartBlockChecksum(secondParts.data(), secondParts.size()));
	for (const std::string & earlier : {first, second}) {
		ASSERT_TRUE(back.decode(earlier, version, reason)) << reason;
		EXPECT_EQ(version, static_cast<std::uint32_t>(earlier[0]));
		EXPECT_TRUE(back.empty());
	}
	EXPECT_FALSE(back.decode(first + "x", version, reason));
	EXPECT_EQ(reason, "1 bytes follow its parts");
	EXPECT_FALSE(back.decode(secondParts + test::u64(0), version, reason));
	EXPECT_EQ(reason, "its parts do not give their check sum");
	// the version changed: 3 read as 2 or 1 no longer gives its check sum or its length
	EXPECT_FALSE(back.decode(test::u32(2) + bytes.substr(4), version, reason));
	EXPECT_FALSE(back.decode(test::u32(1) + bytes.substr(4), version, reason));
	EXPECT_EQ(reason, "8 bytes follow its parts");
	for (std::uint32_t other : {0u, 4u, 7u}) {
		ASSERT_TRUE(back.decode(test::u32(other) + "anything", version, reason));
		EXPECT_EQ(version, other);
		EXPECT_TRUE(back.empty());
	}
}


// The check sum file holds the count of its entries, the entries, the fingerprint's length and
// bytes padded to whole words, and a check sum of all that. Files of the earlier form (the
// entries alone, or followed by a marked fingerprint of version 1 or 2) are read when their
// layout is whole, their fingerprint of an earlier version; a damaged fingerprint or mark makes
// the file damaged.
TEST(RestartFingerprint, CheckSumFileCarriesIt) {
	test::TempDir tmp("restart_fingerprint");
	const KOR::Path file(tmp.file("restart.bin.sum"));
	RestartChecksums sums;
	sums.m_blockSize = 44;
	sums.m_sums = {1, 2};
	sums.m_fingerprintState = RestartChecksums::FS_Stored;
	sums.m_fingerprint = fingerprint({{"materials", 7}}, {});
	ASSERT_TRUE(sums.write(file));
	const std::string payload = sums.m_fingerprint.encode();
	ASSERT_EQ(payload.size(), 41u);
	const std::string head = "H6RCSUM2" + test::u64(44) + test::u64(2) + test::u64(1) + test::u64(2) + test::u64(41)
							 + payload + std::string(7, '\0');
	const std::string written = head + test::u64(STEPRA::restartBlockChecksum(head.data(), head.size()));
	EXPECT_EQ(test::readFile(file.str()), written);
	EXPECT_EQ(written, test::sumsFileOf(44, {1, 2}, payload));

	RestartChecksums back;
	std::string reason;
	ASSERT_EQ(back.read(file, reason), RestartChecksums::RCR_Read) << reason;
	EXPECT_EQ(back.m_blockSize, 44u);
	EXPECT_EQ(back.m_sums, (std::vector<std::uint64_t>{1, 2}));
	EXPECT_EQ(back.m_fingerprintState, RestartChecksums::FS_Stored);
	ASSERT_EQ(back.m_fingerprint.m_layout.size(), 1u);
	EXPECT_EQ(back.m_fingerprint.m_layout[0].m_hash, 7u);

	// without fingerprint, and no entries at all
	sums.m_fingerprintState = RestartChecksums::FS_None;
	ASSERT_TRUE(sums.write(file));
	EXPECT_EQ(test::readFile(file.str()), test::sumsFileOf(44, {1, 2}));
	ASSERT_EQ(back.read(file, reason), RestartChecksums::RCR_Read) << reason;
	EXPECT_EQ(back.m_fingerprintState, RestartChecksums::FS_None);
	test::writeFile(file.str(), test::sumsFileOf(44, {}));
	ASSERT_EQ(back.read(file, reason), RestartChecksums::RCR_Read) << reason;
	EXPECT_TRUE(back.m_sums.empty());

	// the earlier forms
	const std::string firstVersion = test::u32(1) + test::u32(1) + test::u64(3) + test::u32(9) + "materials"
									 + test::u32(0);
	const std::string secondParts = test::u32(2) + firstVersion.substr(4);
	const std::string secondVersion = secondParts + test::u64(STEPRA::restartBlockChecksum(secondParts.data(),
																						   secondParts.size()));
	const struct {
		const char * what;
		std::string content;
		RestartChecksums::FingerprintState state;
	} earlier[] = {
		{"entries alone", test::earlierSumsFileOf(44, {1, 2}), RestartChecksums::FS_None},
		{"version 1", test::earlierSumsFileOf(44, {1, 2}, firstVersion), RestartChecksums::FS_OtherVersion},
		{"version 2", test::earlierSumsFileOf(44, {1, 2}, secondVersion), RestartChecksums::FS_OtherVersion},
	};
	for (const auto & c : earlier) {
		SCOPED_TRACE(c.what);
		test::writeFile(file.str(), c.content);
		ASSERT_EQ(back.read(file, reason), RestartChecksums::RCR_Read) << reason;
		EXPECT_EQ(back.m_sums, (std::vector<std::uint64_t>{1, 2}));
		EXPECT_EQ(back.m_fingerprintState, c.state);
		EXPECT_TRUE(back.m_fingerprint.empty());
	}

	const std::string second = test::earlierSumsFileOf(44, {1}, secondVersion);
	std::string markChanged = second;
	markChanged[24 + 3] = 'f';
	std::string versionChanged = second;
	versionChanged[40] = 3;
	std::string laterVersion = second;
	laterVersion[40] = 9;
	std::string firstAsSecond = test::earlierSumsFileOf(44, {1}, firstVersion);
	firstAsSecond[40] = 2;
	const struct {
		const char * what;
		std::string content;
		const char * reason;
	} damaged[] = {
		{"mark without length", test::earlierSumsFileOf(44, {1}) + "H6RFRLZ!",
		 "its fingerprint is cut short or followed by more bytes"},
		{"cut short", second.substr(0, second.size() - 8), "its fingerprint is cut short or followed by more bytes"},
		{"a word more", second + test::u64(0), "its fingerprint is cut short or followed by more bytes"},
		{"padding not zero", second.substr(0, second.size() - 1) + "x", "its fingerprint is followed by more bytes"},
		{"parts cut short", test::earlierSumsFileOf(44, {1}) + "H6RFRLZ!" + test::u64(8) + test::u32(2) + test::u32(3),
		 "its fingerprint is damaged (part 1 of 3 is cut short)"},
		{"a part's name changed", second.substr(0, second.find("materials")) + "Materials"
		 + second.substr(second.find("materials") + 9), "its fingerprint is damaged (its parts do not give their check sum)"},
		{"a byte of the mark changed", markChanged, "the mark of its fingerprint is damaged"},
		{"version 2 made 3", versionChanged, "its fingerprint is damaged (its parts do not give their check sum)"},
		{"version 2 made 9", laterVersion, "its fingerprint is of version 9, which no file of its form holds"},
		{"version 1 made 2", firstAsSecond, "its fingerprint is damaged (it ends inside the check sum of its parts)"},
		{"version 1 of no parts", test::earlierSumsFileOf(44, {1}, test::u32(1) + "older"),
		 "its fingerprint is damaged (it gives 1701080175 parts)"},
		{"the current form cut short", written.substr(0, written.size() - 8), "its bytes do not give its check sum"},
		{"the current form with a word more", written + test::u64(0), "its bytes do not give its check sum"},
	};
	for (const auto & c : damaged) {
		SCOPED_TRACE(c.what);
		test::writeFile(file.str(), c.content);
		EXPECT_EQ(back.read(file, reason), RestartChecksums::RCR_Damaged);
		EXPECT_EQ(reason, c.reason);
	}
}
