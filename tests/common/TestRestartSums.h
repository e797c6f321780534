#ifndef TestRestartSumsH
#define TestRestartSumsH

#include <cstdint>
#include <string>
#include <vector>

#include <STEPRA_RestartChecksums.h>

#include "TestHelpers.h"

/*! The check sum files beside restart files, written out byte by byte for the tests that read
	and compare them.
*/
namespace test {

/*! The check sum of a restart block. */
inline std::uint64_t blockChecksum(const std::string & block) {
	return STEPRA::restartBlockChecksum(block.data(), block.size());
}

/*! A check sum file as the solver writes it: the head "H6RCSUM2", the block size, the number
	of check sums, those of the 'blocks', the length of the fingerprint's bytes 'fingerprint'
	(empty: none), those bytes padded with zero bytes to whole words, and the check sum of all
	bytes before it.
*/
inline std::string sumsFileOf(std::uint64_t blockSize, const std::vector<std::uint64_t> & sums,
							  const std::string & fingerprint = std::string())
{
	std::string content = "H6RCSUM2" + u64(blockSize) + u64(sums.size());
	for (std::uint64_t s : sums)
		content += u64(s);
	content += u64(fingerprint.size()) + fingerprint + std::string((8 - fingerprint.size() % 8) % 8, '\0');
	return content + u64(STEPRA::restartBlockChecksum(content.data(), content.size()));
}

/*! A check sum file of the earlier form: the head "H6RCRLZ!", the block size, the check sums
	and, unless 'fingerprint' is empty, the mark "H6RFRLZ!", the fingerprint's length and its
	bytes padded with zero bytes to whole words.
*/
inline std::string earlierSumsFileOf(std::uint64_t blockSize, const std::vector<std::uint64_t> & sums,
									 const std::string & fingerprint = std::string())
{
	std::string content = "H6RCRLZ!" + u64(blockSize);
	for (std::uint64_t s : sums)
		content += u64(s);
	if (!fingerprint.empty())
		content += "H6RFRLZ!" + u64(fingerprint.size()) + fingerprint
				   + std::string((8 - fingerprint.size() % 8) % 8, '\0');
	return content;
}

/*! The check sums of the blocks. */
inline std::vector<std::uint64_t> checksumsOf(const std::vector<std::string> & blocks) {
	std::vector<std::uint64_t> sums;
	for (const std::string & b : blocks)
		sums.push_back(blockChecksum(b));
	return sums;
}

} // namespace test

#endif // TestRestartSumsH
