#ifndef KOR_cryptH
#define KOR_cryptH

#include <cstddef>
#include <string>
#include <vector>

/*! \file KOR_crypt.h
	Hash functions: SuperFastHash (a 32-bit non-cryptographic fingerprint, used for geometry
	files) and MD5 (RFC 1321, as 32 lower-case hexadecimal digits).
*/

namespace KOR {

/*! SuperFastHash of 'len' bytes, starting from the value 'len'. 0 for a null pointer or a
	length of 0 or less. Byte pairs are combined little-endian on every machine; a tail byte
	of 128 or more in a one- or three-byte tail is taken as a negative 8-bit value.
*/
unsigned int SuperFastHash(const char * data, int len);

/*! SuperFastHash of the bytes of the string. */
unsigned int SuperFastHash(const std::string & data);

/*! SuperFastHash of 'len' bytes, continuing from 'previousHash' instead of starting from the
	length. 0 for a null pointer or a length of 0 or less, whatever the previous hash.
*/
unsigned int SuperFastHashIncremental(const char * data, int len, unsigned int previousHash);


/*! SuperFastHash of data that comes in pieces: add() the pieces in order, then take result().
	The hash starts from the total length, which must be known before the first piece: the result
	equals SuperFastHash() of all pieces joined, whose length must be that total.
*/
class SuperFastHasher {
public:
	/*! A hash of 'totalLength' bytes (0 and more than INT_MAX give the result 0, as SuperFastHash()
		of such a length does).
	*/
	explicit SuperFastHasher(unsigned long long totalLength);

	/*! Adds the next 'len' bytes. */
	void add(const char * data, std::size_t len);

	/*! The hash of all bytes added; 0 when their count is not the total length given. */
	unsigned int result() const;

private:
	unsigned long long	m_totalLength;
	unsigned long long	m_added = 0;
	unsigned int		m_hash;
	/*! Bytes of an incomplete group of four. */
	unsigned char		m_pending[4] = { 0, 0, 0, 0 };
	unsigned int		m_pendingCount = 0;
};


/*! Running state of one MD5 computation (RFC 1321).
	Feed the data with update(), then take the digest once with finalStr() or final().
	The conversions report failures through an error code:
	-21 the digest text is not 32 characters long (finalStr),
	-22 the byte vector's size is not a multiple of 4 (DWordToByte),
	-23 the word vector holds too few words (DWordToByte),
	-24 the byte vector's size is not a multiple of 4, or a block to compress does not hold
		64 bytes (ByteToDWord, transform).
	The conversions leave the code unchanged on success; finalStr() and final() set it to 0 first.
*/
class md5_hash {
public:
	/*! Empty input block, zero bit count, initial chaining values of RFC 1321. */
	md5_hash();

	/*! x rotated left by n bits (n from 0 to 31). */
	static unsigned int RotateLeft(unsigned int x, int n);

	/*! The four step functions of RFC 1321: a = b + ((a + f(b,c,d) + x + ac) <<< s). */
	static void FF(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, int s,
				   unsigned int ac);
	static void GG(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, int s,
				   unsigned int ac);
	static void HH(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, int s,
				   unsigned int ac);
	static void II(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, int s,
				   unsigned int ac);

	/*! Packs every 4 bytes little-endian into one word ('output' is cleared first).
		False with code -24 when the size is not a multiple of 4.
	*/
	static bool ByteToDWord(std::vector<unsigned int> & output, const std::vector<unsigned char> & input, int & err);

	/*! Fills 'output' (whose size is set already) with the words of 'input', little-endian.
		False with -22 when the size is not a multiple of 4, -23 when 'input' is too short.
	*/
	static bool DWordToByte(std::vector<unsigned char> & output, const std::vector<unsigned int> & input, int & err);

	/*! Compresses one 64-byte block into the state. False (state unchanged) when the block
		cannot be converted.
	*/
	bool transform(const std::vector<unsigned char> & block, int & err);

	/*! Adds the bytes to the digest. */
	void update(const std::vector<unsigned char> & input, int & err);

	/*! Finishes the digest and returns it as 32 lower-case hexadecimal digits; the empty
		string when a conversion fails.
	*/
	std::string finalStr(int & err);

	/*! Finishes the digest and returns its 16 bytes; empty when a conversion fails. */
	std::vector<unsigned char> final(int & err);

private:
	/*! Appends padding and bit count; false when the count cannot be converted. */
	bool finish(int & err);

	/*! Bytes not yet compressed (64). */
	std::vector<unsigned char>	m_buffer;
	/*! Number of input bits, low word first. */
	std::vector<unsigned int>	m_count;
	/*! Chaining values A, B, C, D. */
	std::vector<unsigned int>	m_state;
};

/*! MD5 of the bytes as 32 lower-case hexadecimal digits. */
std::string md5_str(const std::vector<unsigned char> & data);

/*! MD5 of the bytes of the text as 32 lower-case hexadecimal digits. */
std::string md5_str(const std::string & text);

} // namespace KOR

#endif // KOR_cryptH
