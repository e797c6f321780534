#include "STEPRA_RestartChecksums.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <system_error>

#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>

namespace STEPRA {

namespace {

/*! Head of a check sum file: "H6RC" and "SUM2". It differs from the head of the earlier form in
	four bytes: no single damaged byte turns one form into the other.
*/
const char HEAD[8] = {'H', '6', 'R', 'C', 'S', 'U', 'M', '2'};
/*! Head of a check sum file of the earlier form: "H6RC" and "RLZ!". */
const char EARLIER_HEAD[8] = {'H', '6', 'R', 'C', 'R', 'L', 'Z', '!'};
/*! Bytes in front of the entries of the earlier form: the head and the block size. */
const std::uint64_t HEAD_SIZE = sizeof(HEAD) + sizeof(std::uint64_t);
/*! The word after the entries of the earlier form that begins the fingerprint: "H6RF" and "RLZ!". */
const char FINGERPRINT_MARK[8] = {'H', '6', 'R', 'F', 'R', 'L', 'Z', '!'};
/*! The versions of the fingerprint that files of the earlier form hold. */
const std::uint32_t EARLIER_VERSIONS[] = {1, 2};

std::uint64_t word(const char (&bytes)[8]) {
	std::uint64_t w = 0;
	std::memcpy(&w, bytes, sizeof(w));
	return w;
}

/*! The number of bytes in which the words a and b differ. */
int differingBytes(std::uint64_t a, std::uint64_t b) {
	int n = 0;
	for (std::uint64_t x = a ^ b; x != 0; x >>= 8)
		n += (x & 0xFF) != 0;
	return n;
}

/*! The fingerprint stored in 'length' bytes at 'bytes', padded with zero bytes to 'padded'
	bytes; false with the reason when it is no fingerprint.
*/
bool decodeFingerprint(const char * bytes, std::uint64_t length, std::uint64_t padded, RestartFingerprint & fingerprint,
					   std::uint32_t & version, std::string & reason)
{
	for (std::uint64_t b = length; b < padded; ++b)
		if (bytes[b] != 0) {
			reason = "its fingerprint is followed by more bytes";
			return false;
		}
	std::string why;
	if (!fingerprint.decode(std::string(bytes, static_cast<std::size_t>(length)), version, why)) {
		reason = "its fingerprint is damaged (" + why + ")";
		return false;
	}
	return true;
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
	if (size < HEAD_SIZE || !in.read(head, sizeof(head))
		|| (std::memcmp(head, HEAD, sizeof(HEAD)) != 0 && std::memcmp(head, EARLIER_HEAD, sizeof(HEAD)) != 0)
		|| !in.read(reinterpret_cast<char *>(&blockSize), sizeof(blockSize)))
	{
		reason = "its head is missing";
		return RCR_Damaged;
	}
	if ((size - HEAD_SIZE) % sizeof(std::uint64_t) != 0) {
		reason = KOR::FormatString("its %1 bytes end inside an entry").arg(static_cast<unsigned long long>(size)).str();
		return RCR_Damaged;
	}
	const std::uint64_t words = (size - HEAD_SIZE) / sizeof(std::uint64_t);
	if (words > MAX_ENTRIES) {
		reason = KOR::FormatString("it holds %1 entries, more than %2").arg(static_cast<unsigned long long>(words))
			.arg(static_cast<unsigned long long>(MAX_ENTRIES)).str();
		return RCR_Damaged;
	}
	std::string content(static_cast<std::size_t>(size), '\0');
	in.seekg(0, std::ios_base::beg);
	if (!in.read(&content[0], static_cast<std::streamsize>(size))) {
		reason = "its entries cannot be read";
		return RCR_Damaged;
	}
	const char * const data = content.data() + HEAD_SIZE;
	auto wordAt = [data](std::uint64_t i) {
		std::uint64_t w = 0;
		std::memcpy(&w, data + sizeof(w) * i, sizeof(w));
		return w;
	};
	const bool current = std::memcmp(head, HEAD, sizeof(HEAD)) == 0;
	// the current form's check sum covers every byte: any damage is found before anything is
	// taken from the file
	if (current && (words < 3 || restartBlockChecksum(content.data(), content.size() - sizeof(std::uint64_t))
									 != wordAt(words - 1)))
	{
		reason = "its bytes do not give its check sum";
		return RCR_Damaged;
	}
	// a block holds at least the time and the count
	if (blockSize < 12 || (blockSize - 12) % sizeof(double) != 0) {
		reason = KOR::FormatString("it gives blocks of %1 bytes").arg(static_cast<unsigned long long>(blockSize)).str();
		return RCR_Damaged;
	}

	// where the entries lie, and the fingerprint's words after them (its length, its bytes
	// padded to whole words)
	std::uint64_t first = 0;
	std::uint64_t entries = 0;
	std::uint64_t fingerprintWords = 0;
	if (current) {
		// the count, the entries, the fingerprint, the check sum
		first = 1;
		entries = wordAt(0);
		if (entries > words - 3) {
			reason = "its entries are cut short";
			return RCR_Damaged;
		}
		fingerprintWords = words - 2 - entries;
	}
	else {
		// the entries end where the fingerprint's mark begins it; a mark of which one byte was
		// damaged would make the fingerprint's words entries that list no block, and the file
		// one that names no project
		const std::uint64_t mark = word(FINGERPRINT_MARK);
		while (entries < words && wordAt(entries) != mark) {
			if (differingBytes(wordAt(entries), mark) == 1) {
				reason = "the mark of its fingerprint is damaged";
				return RCR_Damaged;
			}
			++entries;
		}
		fingerprintWords = entries < words ? words - entries - 1 : 0;
		if (entries < words && fingerprintWords == 0) {
			reason = "its fingerprint is cut short or followed by more bytes";
			return RCR_Damaged;
		}
	}
	FingerprintState state = FS_None;
	RestartFingerprint fingerprint;
	if (fingerprintWords > 0) {
		const std::uint64_t at = current ? first + entries : entries + 1;
		const std::uint64_t length = wordAt(at);
		const std::uint64_t room = (fingerprintWords - 1) * sizeof(std::uint64_t);
		if (length > room || (length + 7) / 8 != fingerprintWords - 1) {
			reason = "its fingerprint is cut short or followed by more bytes";
			return RCR_Damaged;
		}
		std::uint32_t version = 0;
		if (length > 0) {
			if (!decodeFingerprint(data + sizeof(std::uint64_t) * (at + 1), length, room, fingerprint, version, reason))
				return RCR_Damaged;
			// a file of the earlier form holds a fingerprint of an earlier version, whole
			if (!current && std::find(std::begin(EARLIER_VERSIONS), std::end(EARLIER_VERSIONS), version)
							== std::end(EARLIER_VERSIONS))
			{
				reason = KOR::FormatString("its fingerprint is of version %1, which no file of its form holds")
					.arg(version).str();
				return RCR_Damaged;
			}
			state = version == RestartFingerprint::VERSION ? FS_Stored : FS_OtherVersion;
		}
		else if (!current) {
			reason = "its fingerprint is cut short or followed by more bytes";
			return RCR_Damaged;
		}
	}
	std::vector<std::uint64_t> sums(static_cast<std::size_t>(entries));
	for (std::uint64_t i = 0; i < entries; ++i)
		sums[static_cast<std::size_t>(i)] = wordAt(first + i);
	m_blockSize = blockSize;
	m_sums.swap(sums);
	m_fingerprintState = state;
	m_fingerprint = fingerprint;
	return RCR_Read;
}


bool RestartChecksums::write(const KOR::Path & file, std::string * errmsg) const {
	std::string content(HEAD, sizeof(HEAD));
	const std::uint64_t count = m_sums.size();
	content.append(reinterpret_cast<const char *>(&m_blockSize), sizeof(m_blockSize));
	content.append(reinterpret_cast<const char *>(&count), sizeof(count));
	if (!m_sums.empty())
		content.append(reinterpret_cast<const char *>(m_sums.data()), m_sums.size() * sizeof(std::uint64_t));
	const std::string bytes = m_fingerprintState == FS_Stored ? m_fingerprint.encode() : std::string();
	const std::uint64_t length = bytes.size();
	content.append(reinterpret_cast<const char *>(&length), sizeof(length));
	content += bytes;
	content.append((8 - bytes.size() % 8) % 8, '\0');
	const std::uint64_t checksum = restartBlockChecksum(content.data(), content.size());
	content.append(reinterpret_cast<const char *>(&checksum), sizeof(checksum));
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
