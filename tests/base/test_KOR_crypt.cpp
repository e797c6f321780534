#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <KOR_crypt.h>

typedef std::vector<unsigned char> Bytes;

// Reference values of SuperFastHash were computed once with a separate implementation of the
// published algorithm (python3, arbitrary-precision integers masked to 32 bits; tail bytes of
// one- and three-byte tails sign-extended):
//   M=0xFFFFFFFF; s8=lambda b: b-256 if b>127 else b
//   def sfh(d, h=None):
//     n=len(d); h=n if h is None else h; i=0
//     if n<=0: return 0
//     for _ in range(n//4):
//       h=(h+(d[i]|d[i+1]<<8))&M; t=((d[i+2]|d[i+3]<<8)<<11)^h; h=((h<<16)&M)^t; h=(h+(h>>11))&M; i+=4
//     r=n%4
//     if r==3: h=(h+(d[i]|d[i+1]<<8))&M; h^=(h<<16)&M; h^=(s8(d[i+2])<<18)&M; h=(h+(h>>11))&M
//     elif r==2: h=(h+(d[i]|d[i+1]<<8))&M; h^=(h<<11)&M; h=(h+(h>>17))&M
//     elif r==1: h=(h+s8(d[i]))&M; h^=(h<<10)&M; h=(h+(h>>1))&M
//     h^=(h<<3)&M; h=(h+(h>>5))&M; h^=(h<<4)&M; h=(h+(h>>17))&M; h^=(h<<25)&M; h=(h+(h>>6))&M
//     return h
// The "unsigned" column is the same with s8 replaced by the identity: it shows that the
// sign extension matters for one- and three-byte tails only.
TEST(SuperFastHash, ReferenceValues) {
	struct Case { std::string data; unsigned int hash; unsigned int unsignedReading; };
	const Case cases[] = {
		{ "a",						291415938u,		291415938u },
		{ "\xF0",					2524495555u,	4238004806u },	// one-byte tail, sign-extended
		{ "x\xF0",					2523700463u,	2523700463u },	// two-byte tail: no sign extension
		{ "ab\xF0",					2662011015u,	3421329907u },	// three-byte tail, sign-extended
		{ "abcd",					3671636187u,	3671636187u },
		{ "Hygrion",				1343142555u,	1343142555u },
		{ "hello world",			2794219650u,	2794219650u },
		{ "\xFF\xFE\xFD\xFC\x80",	1811258567u,	2651239732u },
	};
	for (const Case & c : cases) {
		EXPECT_EQ(KOR::SuperFastHash(c.data.data(), static_cast<int>(c.data.size())), c.hash) << c.data;
		EXPECT_EQ(KOR::SuperFastHash(c.data), c.hash) << c.data;
	}
}

TEST(SuperFastHash, EmptyAndIncremental) {
	EXPECT_EQ(KOR::SuperFastHash(std::string()), 0u);
	EXPECT_EQ(KOR::SuperFastHash(nullptr, 5), 0u);
	EXPECT_EQ(KOR::SuperFastHash("abc", -1), 0u);
	EXPECT_EQ(KOR::SuperFastHashIncremental("abc", 0, 12345u), 0u);	// not the previous hash
	EXPECT_EQ(KOR::SuperFastHashIncremental(nullptr, 3, 12345u), 0u);
	// continuing from the hash of "hello " (python: sfh(b"world", h=sfh(b"hello ")))
	const unsigned int first = KOR::SuperFastHash(std::string("hello "));
	EXPECT_EQ(KOR::SuperFastHashIncremental("world", 5, first), 1409043374u);
	// starting from the length gives the plain hash
	EXPECT_EQ(KOR::SuperFastHashIncremental("hello world", 11, 11u), 2794219650u);
}


// The hash of data in pieces equals that of the whole (itself checked against the reference
// values above), wherever the pieces end, for every tail length.
TEST(SuperFastHash, HasherOfPiecesGivesTheHashOfTheWhole) {
	std::string data;
	for (int i = 0; i < 23; ++i)
		data += static_cast<char>(0x61 + 37 * i);
	data[5] = '\xF0';
	for (std::size_t n = 1; n <= data.size(); ++n) {
		const std::string whole = data.substr(0, n);
		const unsigned int expected = KOR::SuperFastHash(whole);
		for (std::size_t piece = 1; piece <= n; ++piece) {
			KOR::SuperFastHasher hasher(n);
			for (std::size_t at = 0; at < n; at += piece)
				hasher.add(whole.data() + at, std::min(piece, n - at));
			EXPECT_EQ(hasher.result(), expected) << n << " bytes in pieces of " << piece;
		}
		// pieces of one, two and three bytes in turn, and an empty piece between them
		KOR::SuperFastHasher uneven(n);
		for (std::size_t at = 0, piece = 1; at < n; at += piece, piece = piece % 3 + 1) {
			uneven.add(whole.data() + at, std::min(piece, n - at));
			uneven.add(whole.data(), 0);
		}
		EXPECT_EQ(uneven.result(), expected) << n;
	}
	EXPECT_EQ(KOR::SuperFastHasher(11).result(), 0u);	// nothing added
	KOR::SuperFastHasher short_(11);
	short_.add("hello", 5);
	EXPECT_EQ(short_.result(), 0u);						// fewer bytes than announced
	KOR::SuperFastHasher full(11);
	full.add("hello ", 6);
	full.add("world", 5);
	EXPECT_EQ(full.result(), 2794219650u);
	EXPECT_EQ(KOR::SuperFastHasher(0).result(), 0u);
}


// RFC 1321, appendix A.5
TEST(MD5, RFC1321TestSuite) {
	struct Case { std::string text; const char * digest; };
	const Case cases[] = {
		{ "", "d41d8cd98f00b204e9800998ecf8427e" },
		{ "a", "0cc175b9c0f1b6a831c399e269772661" },
		{ "abc", "900150983cd24fb0d6963f7d28e17f72" },
		{ "message digest", "f96b697d7cb7938d525a2f31aaf161d0" },
		{ "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b" },
		{ "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f" },
		{ "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
		  "57edf4a22be3c955ac49da2e2107b67a" },
	};
	for (const Case & c : cases) {
		EXPECT_EQ(KOR::md5_str(c.text), c.digest) << c.text;
		EXPECT_EQ(KOR::md5_str(Bytes(c.text.begin(), c.text.end())), c.digest) << c.text;
	}
}

// Lengths around the padding limits (one or two extra blocks) and a longer input;
// digests from python3 hashlib.md5.
TEST(MD5, PaddingBoundariesAndPieces) {
	struct Case { std::size_t n; const char * digest; };
	const Case cases[] = {
		{ 55, "ef1772b6dff9a122358552954ad0df65" },
		{ 56, "3b0c8ac703f828b04c6c197006d17218" },
		{ 63, "b06521f39153d618550606be297466d5" },
		{ 64, "014842d480b571495a4a0363793f7367" },
		{ 65, "c743a45e0d2e6a95cb859adae0248435" },
	};
	for (const Case & c : cases)
		EXPECT_EQ(KOR::md5_str(std::string(c.n, 'a')), c.digest) << c.n;

	// bytes 0..255 repeated, 1000 bytes, fed in pieces of varying size
	Bytes data;
	for (int i = 0; i < 1000; ++i)
		data.push_back(static_cast<unsigned char>(i % 256));
	EXPECT_EQ(KOR::md5_str(data), "cbecbdb0fdd5cec1e242493b6008cc79");
	for (std::size_t piece : {1u, 7u, 63u, 64u, 65u, 500u}) {
		KOR::md5_hash hash;
		int err = 0;
		for (std::size_t i = 0; i < data.size(); i += piece)
			hash.update(Bytes(data.begin() + i, data.begin() + std::min(data.size(), i + piece)), err);
		EXPECT_EQ(hash.finalStr(err), "cbecbdb0fdd5cec1e242493b6008cc79") << piece;
		EXPECT_EQ(err, 0);
	}

	// the digest bytes of "abc"
	KOR::md5_hash hash;
	int err = 5;
	hash.update(Bytes({'a', 'b', 'c'}), err);
	const Bytes digest = hash.final(err);
	EXPECT_EQ(err, 0);
	ASSERT_EQ(digest.size(), 16u);
	EXPECT_EQ(digest[0], 0x90);
	EXPECT_EQ(digest[15], 0x72);
}

TEST(MD5, ConversionsAndErrorCodes) {
	std::vector<unsigned int> words = {99};
	int err = 0;
	EXPECT_TRUE(KOR::md5_hash::ByteToDWord(words, Bytes({1, 2, 3, 4, 0xff, 0, 0, 0x80}), err));
	EXPECT_EQ(words, std::vector<unsigned int>({0x04030201u, 0x800000ffu}));
	EXPECT_EQ(err, 0);
	EXPECT_FALSE(KOR::md5_hash::ByteToDWord(words, Bytes(5), err));
	EXPECT_EQ(err, -24);

	Bytes bytes(8);
	err = 0;
	EXPECT_TRUE(KOR::md5_hash::DWordToByte(bytes, {0x04030201u, 0x800000ffu, 7u}, err));
	EXPECT_EQ(bytes, Bytes({1, 2, 3, 4, 0xff, 0, 0, 0x80}));
	Bytes odd(6);
	EXPECT_FALSE(KOR::md5_hash::DWordToByte(odd, {1u, 2u}, err));
	EXPECT_EQ(err, -22);
	EXPECT_FALSE(KOR::md5_hash::DWordToByte(bytes, {1u}, err));
	EXPECT_EQ(err, -23);

	// a block of the wrong size is refused and leaves the state alone
	KOR::md5_hash hash;
	err = 0;
	EXPECT_FALSE(hash.transform(Bytes(60), err));
	EXPECT_EQ(err, -24);
	EXPECT_EQ(hash.finalStr(err), "d41d8cd98f00b204e9800998ecf8427e");

	EXPECT_EQ(KOR::md5_hash::RotateLeft(0x80000001u, 1), 0x00000003u);
	EXPECT_EQ(KOR::md5_hash::RotateLeft(0x12345678u, 0), 0x12345678u);
}
