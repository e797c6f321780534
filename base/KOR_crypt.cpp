/*
 * Computes a 32-bit non-cryptographic hash, in one call or from pieces, and MD5 as bytes or text.
 * The one-call and piecewise hashes share the mix for four-byte groups and the closing step for
 * the tail, so they agree on equal data; the total length is the start value and must be known
 * first. For MD5, update() passes full 64-byte blocks to transform() and keeps the remainder in
 * m_buffer. Finishing pads through the same update() and so changes the state: one object yields
 * one digest.
 */
#include "KOR_crypt.h"

#include <climits>

#include <algorithm>
#include <cstdint>

namespace KOR {

// *** SuperFastHash ***

namespace {

/*! The 16-bit value of two bytes, the first one lowest, on every machine. */
inline std::uint32_t get16bits(const unsigned char * d) {
	// Bytes are read singly, so d needs no alignment: 0x34, 0x12 gives 0x1234.
	return static_cast<std::uint32_t>(d[0]) + (static_cast<std::uint32_t>(d[1]) << 8);
}

/*! The byte taken as signed 8-bit value, sign-extended to 32 bits. */
inline std::uint32_t signExtended(unsigned char b) {
	// The step through signed char makes 0x80 become 0xFFFFFF80; without it the value would stay
	// 0x80 and hashes with such a tail byte would change.
	return static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(b)));
}

/*! The hash after one group of four bytes. */
inline std::uint32_t hashGroup(std::uint32_t hash, const unsigned char * data) {
	hash += get16bits(data);
	// tmp must be taken after the first pair is added and before hash is shifted, as it mixes in
	// the unshifted value.
	const std::uint32_t tmp = (get16bits(data + 2) << 11) ^ hash;
	hash = (hash << 16) ^ tmp;
	hash += hash >> 11;
	return hash;
}

/*! The hash after the last 'rem' (0 to 3) bytes and the final mixing. */
std::uint32_t finishHash(std::uint32_t hash, const unsigned char * data, int rem);

std::uint32_t superFastHash(const char * bytes, int len, std::uint32_t hash) {
	if (bytes == nullptr || len <= 0)
		return 0;
	const unsigned char * data = reinterpret_cast<const unsigned char *>(bytes);
	// len is positive here, so mask and shift split it exactly: 11 bytes give two groups and a
	// tail of 3.
	const int rem = len & 3;
	for (int groups = len >> 2; groups > 0; --groups) {
		hash = hashGroup(hash, data);
		data += 4;
	}
	return finishHash(hash, data, rem);
}


std::uint32_t finishHash(std::uint32_t hash, const unsigned char * data, int rem) {
	// Each tail length has its own shifts. With rem 0 data is not read, so it may point just past
	// the end of the input.
	switch (rem) {
		case 3:
			hash += get16bits(data);
			hash ^= hash << 16;
			hash ^= signExtended(data[2]) << 18;
			hash += hash >> 11;
			break;
		case 2:
			hash += get16bits(data);
			hash ^= hash << 11;
			hash += hash >> 17;
			break;
		case 1:
			hash += signExtended(data[0]);
			hash ^= hash << 10;
			hash += hash >> 1;
			break;
		default:
			break;
	}
	// force "avalanching" of the final 127 bits
	hash ^= hash << 3;
	hash += hash >> 5;
	hash ^= hash << 4;
	hash += hash >> 17;
	hash ^= hash << 25;
	hash += hash >> 6;
	return hash;
}

} // namespace


unsigned int SuperFastHash(const char * data, int len) {
	// A negative len turns into a large start value, but it has no effect because superFastHash()
	// returns 0 for it.
	return superFastHash(data, len, static_cast<std::uint32_t>(len));
}


unsigned int SuperFastHash(const std::string & data) {
	return SuperFastHash(data.data(), static_cast<int>(data.size()));
}


unsigned int SuperFastHashIncremental(const char * data, int len, unsigned int previousHash) {
	// Each call also runs the tail step and final mixing, so chaining over pieces does not give
	// the hash of the joined data; SuperFastHasher does that.
	return superFastHash(data, len, previousHash);
}


// Cutting the start value to 32 bits loses nothing that matters: result() gives 0 for totals above
// INT_MAX.
SuperFastHasher::SuperFastHasher(unsigned long long totalLength) :
	m_totalLength(totalLength),
	m_hash(static_cast<std::uint32_t>(totalLength))
{
}


// Pieces may be cut anywhere, since up to three bytes wait in m_pending. Pieces of 3 and 6 bytes:
// the second gives one byte to complete the first group, fills another group and leaves one byte
// pending, just as 9 joined bytes would split.
void SuperFastHasher::add(const char * data, std::size_t len) {
	const unsigned char * d = reinterpret_cast<const unsigned char *>(data);
	// Must precede the loops, which count len down.
	m_added += len;
	// complete a group begun by an earlier piece
	while (m_pendingCount > 0 && m_pendingCount < 4 && len > 0) {
		m_pending[m_pendingCount++] = *d++;
		--len;
	}
	// If the piece ran out before the group was full, the bytes stay pending, len is 0 and the
	// loops below do nothing.
	if (m_pendingCount == 4) {
		m_hash = hashGroup(m_hash, m_pending);
		m_pendingCount = 0;
	}
	for (; len >= 4; len -= 4, d += 4)
		m_hash = hashGroup(m_hash, d);
	// At most three bytes are left, and m_pendingCount is 0 whenever len is above 0 here, so
	// m_pending cannot overflow.
	for (; len > 0; --len)
		m_pending[m_pendingCount++] = *d++;
}


unsigned int SuperFastHasher::result() const {
	if (m_totalLength == 0 || m_totalLength > static_cast<unsigned long long>(INT_MAX) || m_added != m_totalLength)
		return 0;
	// The pending bytes are now exactly the tail, total length modulo 4. finishHash() works on a
	// copy of m_hash, so result() can be called repeatedly.
	return finishHash(m_hash, m_pending, static_cast<int>(m_pendingCount));
}


// *** MD5 ***

namespace {

/*! The padding block: 0x80 followed by zero bytes. */
const unsigned char PADDING[64] = { 0x80 };

// rotation counts of the four rounds
const int S11 = 7, S12 = 12, S13 = 17, S14 = 22;
const int S21 = 5, S22 = 9, S23 = 14, S24 = 20;
const int S31 = 4, S32 = 11, S33 = 16, S34 = 23;
const int S41 = 6, S42 = 10, S43 = 15, S44 = 21;

// Bitwise choice: y where x has a 1, z where it has a 0.
inline unsigned int F(unsigned int x, unsigned int y, unsigned int z) { return (x & y) | (~x & z); }
// The same kind of choice with z as selector: x where z has a 1, y where it has a 0.
inline unsigned int G(unsigned int x, unsigned int y, unsigned int z) { return (x & z) | (y & ~z); }
inline unsigned int H(unsigned int x, unsigned int y, unsigned int z) { return x ^ y ^ z; }
inline unsigned int I(unsigned int x, unsigned int y, unsigned int z) { return y ^ (x | ~z); }

} // namespace


// m_buffer must keep its 64 bytes: update() copies into it without resizing, and transform()
// refuses any other size.
md5_hash::md5_hash() :
	m_buffer(64, 0),
	m_count(2, 0),
	m_state{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u}
{
}


unsigned int md5_hash::RotateLeft(unsigned int x, int n) {
	n &= 31;
	// Zero is handled apart because shifting a 32-bit value by 32 is undefined. Example:
	// 0x80000001 rotated by 4 gives 0x00000018.
	return n == 0 ? x : (x << n) | (x >> (32 - n));
}


void md5_hash::FF(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, int s,
				  unsigned int ac)
{
	// Only a is written. The sums wrap modulo 2^32, as MD5 requires, hence the unsigned types.
	a = RotateLeft(a + F(b, c, d) + x + ac, s) + b;
}


void md5_hash::GG(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, int s,
				  unsigned int ac)
{
	a = RotateLeft(a + G(b, c, d) + x + ac, s) + b;
}


void md5_hash::HH(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, int s,
				  unsigned int ac)
{
	a = RotateLeft(a + H(b, c, d) + x + ac, s) + b;
}


void md5_hash::II(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, int s,
				  unsigned int ac)
{
	a = RotateLeft(a + I(b, c, d) + x + ac, s) + b;
}


bool md5_hash::ByteToDWord(std::vector<unsigned int> & output, const std::vector<unsigned char> & input, int & err) {
	output.clear();
	if (input.size() % 4 != 0) {
		err = -24;
		return false;
	}
	output.reserve(input.size() / 4);
	for (std::size_t i = 0; i < input.size(); i += 4) {
		// Widening to unsigned before the shift keeps a top byte of 128 or more out of the sign
		// bit of an int. Bytes 01 02 03 04 give 0x04030201.
		output.push_back(static_cast<unsigned int>(input[i]) |
						 (static_cast<unsigned int>(input[i + 1]) << 8) |
						 (static_cast<unsigned int>(input[i + 2]) << 16) |
						 (static_cast<unsigned int>(input[i + 3]) << 24));
	}
	return true;
}


bool md5_hash::DWordToByte(std::vector<unsigned char> & output, const std::vector<unsigned int> & input, int & err) {
	if (output.size() % 4 != 0) {
		err = -22;
		return false;
	}
	// The size of output decides how many words are converted; surplus words in input are ignored.
	const std::size_t words = output.size() / 4;
	if (input.size() < words) {
		err = -23;
		return false;
	}
	for (std::size_t i = 0; i < words; ++i) {
		output[4 * i]     = static_cast<unsigned char>(input[i] & 0xff);
		output[4 * i + 1] = static_cast<unsigned char>((input[i] >> 8) & 0xff);
		output[4 * i + 2] = static_cast<unsigned char>((input[i] >> 16) & 0xff);
		output[4 * i + 3] = static_cast<unsigned char>((input[i] >> 24) & 0xff);
	}
	return true;
}


bool md5_hash::transform(const std::vector<unsigned char> & block, int & err) {
	if (block.size() != 64) {
		err = -24;
		return false;
	}
	std::vector<unsigned int> x;
	if (!ByteToDWord(x, block, err))
		return false;

	// The rounds work on copies, and the roles of a to d rotate so that each step uses the result
	// of the one before. Round 1 takes the words in order; in rounds 2, 3 and 4 step i, from 0,
	// takes word 1+5i, 5+3i and 7i modulo 16, so each round uses every word once.
	unsigned int a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];

	// round 1
	FF(a, b, c, d, x[ 0], S11, 0xd76aa478); FF(d, a, b, c, x[ 1], S12, 0xe8c7b756);
	FF(c, d, a, b, x[ 2], S13, 0x242070db); FF(b, c, d, a, x[ 3], S14, 0xc1bdceee);
	FF(a, b, c, d, x[ 4], S11, 0xf57c0faf); FF(d, a, b, c, x[ 5], S12, 0x4787c62a);
	FF(c, d, a, b, x[ 6], S13, 0xa8304613); FF(b, c, d, a, x[ 7], S14, 0xfd469501);
	FF(a, b, c, d, x[ 8], S11, 0x698098d8); FF(d, a, b, c, x[ 9], S12, 0x8b44f7af);
	FF(c, d, a, b, x[10], S13, 0xffff5bb1); FF(b, c, d, a, x[11], S14, 0x895cd7be);
	FF(a, b, c, d, x[12], S11, 0x6b901122); FF(d, a, b, c, x[13], S12, 0xfd987193);
	FF(c, d, a, b, x[14], S13, 0xa679438e); FF(b, c, d, a, x[15], S14, 0x49b40821);

	// round 2
	GG(a, b, c, d, x[ 1], S21, 0xf61e2562); GG(d, a, b, c, x[ 6], S22, 0xc040b340);
	GG(c, d, a, b, x[11], S23, 0x265e5a51); GG(b, c, d, a, x[ 0], S24, 0xe9b6c7aa);
	GG(a, b, c, d, x[ 5], S21, 0xd62f105d); GG(d, a, b, c, x[10], S22, 0x02441453);
	GG(c, d, a, b, x[15], S23, 0xd8a1e681); GG(b, c, d, a, x[ 4], S24, 0xe7d3fbc8);
	GG(a, b, c, d, x[ 9], S21, 0x21e1cde6); GG(d, a, b, c, x[14], S22, 0xc33707d6);
	GG(c, d, a, b, x[ 3], S23, 0xf4d50d87); GG(b, c, d, a, x[ 8], S24, 0x455a14ed);
	GG(a, b, c, d, x[13], S21, 0xa9e3e905); GG(d, a, b, c, x[ 2], S22, 0xfcefa3f8);
	GG(c, d, a, b, x[ 7], S23, 0x676f02d9); GG(b, c, d, a, x[12], S24, 0x8d2a4c8a);

	// round 3
	HH(a, b, c, d, x[ 5], S31, 0xfffa3942); HH(d, a, b, c, x[ 8], S32, 0x8771f681);
	HH(c, d, a, b, x[11], S33, 0x6d9d6122); HH(b, c, d, a, x[14], S34, 0xfde5380c);
	HH(a, b, c, d, x[ 1], S31, 0xa4beea44); HH(d, a, b, c, x[ 4], S32, 0x4bdecfa9);
	HH(c, d, a, b, x[ 7], S33, 0xf6bb4b60); HH(b, c, d, a, x[10], S34, 0xbebfbc70);
	HH(a, b, c, d, x[13], S31, 0x289b7ec6); HH(d, a, b, c, x[ 0], S32, 0xeaa127fa);
	HH(c, d, a, b, x[ 3], S33, 0xd4ef3085); HH(b, c, d, a, x[ 6], S34, 0x04881d05);
	HH(a, b, c, d, x[ 9], S31, 0xd9d4d039); HH(d, a, b, c, x[12], S32, 0xe6db99e5);
	HH(c, d, a, b, x[15], S33, 0x1fa27cf8); HH(b, c, d, a, x[ 2], S34, 0xc4ac5665);

	// round 4
	II(a, b, c, d, x[ 0], S41, 0xf4292244); II(d, a, b, c, x[ 7], S42, 0x432aff97);
	II(c, d, a, b, x[14], S43, 0xab9423a7); II(b, c, d, a, x[ 5], S44, 0xfc93a039);
	II(a, b, c, d, x[12], S41, 0x655b59c3); II(d, a, b, c, x[ 3], S42, 0x8f0ccc92);
	II(c, d, a, b, x[10], S43, 0xffeff47d); II(b, c, d, a, x[ 1], S44, 0x85845dd1);
	II(a, b, c, d, x[ 8], S41, 0x6fa87e4f); II(d, a, b, c, x[15], S42, 0xfe2ce6e0);
	II(c, d, a, b, x[ 6], S43, 0xa3014314); II(b, c, d, a, x[13], S44, 0x4e0811a1);
	II(a, b, c, d, x[ 4], S41, 0xf7537e82); II(d, a, b, c, x[11], S42, 0xbd3af235);
	II(c, d, a, b, x[ 2], S43, 0x2ad7d2bb); II(b, c, d, a, x[ 9], S44, 0xeb86d391);

	// Adding to the old state, not replacing it, chains this block to those before it.
	m_state[0] += a;
	m_state[1] += b;
	m_state[2] += c;
	m_state[3] += d;
	return true;
}


void md5_hash::update(const std::vector<unsigned char> & input, int & err) {
	const std::size_t len = input.size();
	// Bytes already waiting in m_buffer, derived from the bit count; it must be read before the
	// count is raised.
	std::size_t index = (m_count[0] >> 3) & 0x3f;

	// bit count, 64 bits in two words
	const unsigned int lowBits = static_cast<unsigned int>(len << 3);
	m_count[0] += lowBits;
	// A wrapped sum is smaller than what was added: 0xFFFFFFF8 + 16 gives 8, so one is carried
	// into the high word.
	if (m_count[0] < lowBits)
		++m_count[1];
	// These are the bits that len << 3 pushes out of the low word: 2^29 bytes give low 0 and high
	// 1.
	m_count[1] += static_cast<unsigned int>(len >> 29);

	const std::size_t partLen = 64 - index;
	std::size_t i = 0;
	// With 60 bytes waiting and 70 arriving, 4 complete the buffer, 64 are compressed directly and
	// 2 are kept.
	if (len >= partLen) {
		std::copy(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(partLen),
				  m_buffer.begin() + static_cast<std::ptrdiff_t>(index));
		transform(m_buffer, err);
		std::vector<unsigned char> block(64);
		for (i = partLen; i + 63 < len; i += 64) {
			std::copy(input.begin() + static_cast<std::ptrdiff_t>(i),
					  input.begin() + static_cast<std::ptrdiff_t>(i + 64), block.begin());
			transform(block, err);
		}
		index = 0;
	}
	// Fewer bytes remain than m_buffer has free. If no block was completed, i is still 0 and the
	// whole input is appended at index.
	std::copy(input.begin() + static_cast<std::ptrdiff_t>(i), input.end(),
			  m_buffer.begin() + static_cast<std::ptrdiff_t>(index));
}


bool md5_hash::finish(int & err) {
	err = 0;
	std::vector<unsigned char> bits(8);
	// The count is saved before padding, because update() below adds the padding to m_count too.
	if (!DWordToByte(bits, m_count, err))
		return false;
	const unsigned int index = (m_count[0] >> 3) & 0x3f;
	// Pads to 56 modulo 64, leaving 8 bytes for the count, and adds at least one byte: index 3
	// gives 53, index 56 gives 64, the full size of PADDING.
	const unsigned int padLen = (index < 56) ? (56 - index) : (120 - index);
	update(std::vector<unsigned char>(PADDING, PADDING + padLen), err);
	update(bits, err);
	return true;
}


std::vector<unsigned char> md5_hash::final(int & err) {
	std::vector<unsigned char> digest;
	if (!finish(err))
		return digest;
	// DWordToByte() takes its word count from this size: 16 bytes for the four state words.
	digest.resize(16);
	if (!DWordToByte(digest, m_state, err))
		digest.clear();
	return digest;
}


std::string md5_hash::finalStr(int & err) {
	const std::vector<unsigned char> digest = final(err);
	// An empty digest means failure; err already holds the code.
	if (digest.empty())
		return std::string();
	static const char HEX[] = "0123456789abcdef";
	std::string text;
	for (unsigned char b : digest) {
		// High half first, so 0xd4 becomes "d4".
		text += HEX[b >> 4];
		text += HEX[b & 0x0f];
	}
	if (text.size() != 32) {
		err = -21;
		return std::string();
	}
	return text;
}


std::string md5_str(const std::vector<unsigned char> & data) {
	md5_hash hash;
	int err = 0;
	hash.update(data, err);
	return hash.finalStr(err);
}


std::string md5_str(const std::string & text) {
	// Copying by iterators takes in zero bytes within the text, and a negative char keeps its bit
	// pattern.
	return md5_str(std::vector<unsigned char>(text.begin(), text.end()));
}

} // namespace KOR
