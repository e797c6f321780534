#include "STEPRA_RestartChecksums.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>

namespace STEPRA {

namespace {

/*! Head of a check sum file: "H6RC" and "RLZ!". */
const char HEAD[8] = {'H', '6', 'R', 'C', 'R', 'L', 'Z', '!'};
/*! Bytes in front of the entries: the head and the block size. */
const std::uint64_t HEAD_SIZE = sizeof(HEAD) + sizeof(std::uint64_t);
/*! The word after the entries that begins the fingerprint: "H6RF" and "RLZ!". */
const char FINGERPRINT_MARK[8] = {'H', '6', 'R', 'F', 'R', 'L', 'Z', '!'};

std::uint64_t markWord() {
	std::uint64_t w = 0;
	std::memcpy(&w, FINGERPRINT_MARK, sizeof(w));
	return w;
}

} // namespace


std::uint64_t restartBlockChecksum(const void * data, std::size_t size) {
	const unsigned char * bytes = static_cast<const unsigned char *>(data);
	std::uint64_t hash = 14695981039346656037ull;
	for (std::size_t i = 0; i < size; ++i) {
		hash ^= bytes[i];
		hash *= 1099511628211ull;
	}
	return hash;
}


KOR::Path RestartChecksums::pathOf(const KOR::Path & restartFile) {
	return KOR::Path(restartFile.str() + ".sum");
}


RestartChecksums::ReadResult RestartChecksums::read(const KOR::Path & file, std::string & reason) {
	m_blockSize = 0;
	m_sums.clear();
	m_fingerprintState = FS_None;
	m_fingerprint = RestartFingerprint();
	reason.clear();
	std::error_code ec;
	const std::filesystem::file_status status = std::filesystem::status(file.osStr(), ec);
	if (status.type() == std::filesystem::file_type::not_found)
		return RCR_Missing;
	if (ec || !std::filesystem::is_regular_file(status)) {
		reason = "it is no regular file";
		return RCR_Damaged;
	}
	std::ifstream in;
	if (!KOR::open_ifstream(in, file, std::ios_base::binary)) {
		reason = "it cannot be opened";
		return RCR_Damaged;
	}
	in.seekg(0, std::ios_base::end);
	const std::streamoff end = in.tellg();
	in.seekg(0, std::ios_base::beg);
	const std::uint64_t size = end > 0 ? static_cast<std::uint64_t>(end) : 0;
	char head[sizeof(HEAD)];
	std::uint64_t blockSize = 0;
	if (size < HEAD_SIZE || !in.read(head, sizeof(head)) || std::memcmp(head, HEAD, sizeof(HEAD)) != 0
		|| !in.read(reinterpret_cast<char *>(&blockSize), sizeof(blockSize)))
	{
		reason = "its head is missing";
		return RCR_Damaged;
	}
	if ((size - HEAD_SIZE) % sizeof(std::uint64_t) != 0) {
		reason = KOR::FormatString("its %1 bytes end inside an entry").arg(static_cast<unsigned long long>(size)).str();
		return RCR_Damaged;
	}
	// a block holds at least the time and the count
	if (blockSize < 12 || (blockSize - 12) % sizeof(double) != 0) {
		reason = KOR::FormatString("it gives blocks of %1 bytes").arg(static_cast<unsigned long long>(blockSize)).str();
		return RCR_Damaged;
	}
	const std::uint64_t count = (size - HEAD_SIZE) / sizeof(std::uint64_t);
	if (count > MAX_ENTRIES) {
		reason = KOR::FormatString("it holds %1 entries, more than %2").arg(static_cast<unsigned long long>(count))
			.arg(static_cast<unsigned long long>(MAX_ENTRIES)).str();
		return RCR_Damaged;
	}
	std::vector<std::uint64_t> words(static_cast<std::size_t>(count));
	if (count > 0 && !in.read(reinterpret_cast<char *>(words.data()),
							  static_cast<std::streamsize>(count * sizeof(std::uint64_t))))
	{
		reason = "its entries cannot be read";
		return RCR_Damaged;
	}
	// the entries end where the fingerprint begins
	const std::uint64_t mark = markWord();
	std::size_t entries = 0;
	while (entries < words.size() && words[entries] != mark)
		++entries;
	FingerprintState state = FS_None;
	RestartFingerprint fingerprint;
	if (entries < words.size()) {
		const std::size_t left = words.size() - entries - 1;
		const std::uint64_t length = left > 0 ? words[entries + 1] : 0;
		const std::uint64_t padded = (length + 7) / 8;
		if (left == 0 || length > (left - 1) * sizeof(std::uint64_t) || padded != left - 1) {
			reason = "its fingerprint is cut short or followed by more bytes";
			return RCR_Damaged;
		}
		const char * bytes = reinterpret_cast<const char *>(words.data() + entries + 2);
		for (std::uint64_t b = length; b < padded * sizeof(std::uint64_t); ++b)
			if (bytes[b] != 0) {
				reason = "its fingerprint is followed by more bytes";
				return RCR_Damaged;
			}
		std::uint32_t version = 0;
		std::string why;
		if (!fingerprint.decode(std::string(bytes, static_cast<std::size_t>(length)), version, why)) {
			reason = "its fingerprint is damaged (" + why + ")";
			return RCR_Damaged;
		}
		state = version == RestartFingerprint::VERSION ? FS_Stored : FS_OtherVersion;
	}
	words.resize(entries);
	m_blockSize = blockSize;
	m_sums.swap(words);
	m_fingerprintState = state;
	m_fingerprint = fingerprint;
	return RCR_Read;
}


bool RestartChecksums::write(const KOR::Path & file, std::string * errmsg) const {
	std::string content(HEAD, sizeof(HEAD));
	content.append(reinterpret_cast<const char *>(&m_blockSize), sizeof(m_blockSize));
	if (!m_sums.empty())
		content.append(reinterpret_cast<const char *>(m_sums.data()), m_sums.size() * sizeof(std::uint64_t));
	if (m_fingerprintState == FS_Stored) {
		const std::string bytes = m_fingerprint.encode();
		const std::uint64_t length = bytes.size();
		content.append(FINGERPRINT_MARK, sizeof(FINGERPRINT_MARK));
		content.append(reinterpret_cast<const char *>(&length), sizeof(length));
		content += bytes;
		content.append((8 - bytes.size() % 8) % 8, '\0');
	}
	return KOR::write_file_atomically(file, content, errmsg);
}


bool RestartChecksums::contains(std::uint64_t sum) const {
	return std::find(m_sums.begin(), m_sums.end(), sum) != m_sums.end();
}


void RestartChecksums::merge(const std::vector<std::uint64_t> & other) {
	for (std::uint64_t s : other)
		if (!contains(s))
			m_sums.push_back(s);
}

} // namespace STEPRA
