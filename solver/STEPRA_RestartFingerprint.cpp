/*
 * Turns a fingerprint into bytes and back, compares two fingerprints part by part, and computes
 * the hashes that the parts carry. encode() and decode() mirror each other through the put and get
 * helpers, so the order and width of the fields on one side must match the other. The comparisons
 * match parts by name and treat the hashes as plain numbers, so a change in how FingerprintHasher
 * writes its text makes equal models look different. Such a change needs a new VERSION, because
 * decode() hands out parts of the current version only.
 */
#include "STEPRA_RestartFingerprint.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>

#include <KOR_FormatString.h>

#include "STEPRA_RestartChecksums.h"

namespace STEPRA {

namespace {

/*! Most parts a stored list may hold, and the longest name. */
const std::uint32_t MAX_PARTS = 1u << 20;
const std::uint32_t MAX_NAME = 1u << 16;

// Copies the value's memory, so T must be a plain number; its width becomes part of the stored
// form, which is why sizes are cast to 32 bits before they come here.
template <typename T>
void put(std::string & bytes, T value) {
	bytes.append(reinterpret_cast<const char *>(&value), sizeof(value));
}

// The group and the difference function are not written. A part named "grid" takes 8 + 4 + 4 = 16
// bytes.
void putParts(std::string & bytes, const std::vector<RestartFingerprint::Part> & parts) {
	put(bytes, static_cast<std::uint32_t>(parts.size()));
	for (const RestartFingerprint::Part & p : parts) {
		put(bytes, p.m_hash);
		put(bytes, static_cast<std::uint32_t>(p.m_name.size()));
		bytes += p.m_name;
	}
}

/*! Reads the bytes of one value at 'pos'; false when they end before. */
template <typename T>
bool get(const std::string & bytes, std::size_t & pos, T & value) {
	// 'pos' never passes the end, so the subtraction cannot wrap around.
	if (bytes.size() - pos < sizeof(T))
		return false;
	// Names of any length shift what follows them, so the value may lie unaligned and is copied
	// rather than read through a pointer.
	std::memcpy(&value, bytes.data() + pos, sizeof(T));
	pos += sizeof(T);
	return true;
}

bool getParts(const std::string & bytes, std::size_t & pos, std::vector<RestartFingerprint::Part> & parts,
			  std::string & reason)
{
	std::uint32_t count = 0;
	if (!get(bytes, pos, count)) {
		reason = "it ends inside a count of parts";
		return false;
	}
	// The check sum can only be located once the lists are parsed, so counts and lengths are still
	// unverified here and need limits of their own.
	if (count > MAX_PARTS) {
		reason = KOR::FormatString("it gives %1 parts").arg(count).str();
		return false;
	}
	parts.clear();
	for (std::uint32_t i = 0; i < count; ++i) {
		RestartFingerprint::Part p;
		std::uint32_t length = 0;
		// The order matters: 'length' holds a stored value only after the second get(), and the
		// name must fit in the bytes left behind it.
		if (!get(bytes, pos, p.m_hash) || !get(bytes, pos, length) || length > MAX_NAME || bytes.size() - pos < length) {
			reason = KOR::FormatString("part %1 of %2 is cut short").arg(i + 1).arg(count).str();
			return false;
		}
		p.m_name = bytes.substr(pos, length);
		pos += length;
		parts.push_back(p);
	}
	return true;
}

} // namespace


// The pointers refer to elements of this object's m_layout and hold only until that list changes.
// Entry i of 'storedHashes' belongs to entry i of the result.
std::vector<const RestartFingerprint::Part *> RestartFingerprint::differingParts(const RestartFingerprint & stored,
	std::vector<std::uint64_t> & storedHashes) const
{
	std::map<std::string, std::uint64_t> before;
	for (const Part & p : stored.m_layout)
		before[p.m_name] = p.m_hash;
	std::vector<const Part *> parts;
	storedHashes.clear();
	for (const Part & p : m_layout) {
		const auto found = before.find(p.m_name);
		if (found != before.end() && found->second != p.m_hash) {
			parts.push_back(&p);
			storedHashes.push_back(found->second);
		}
	}
	return parts;
}


std::vector<std::string> RestartFingerprint::differingLayout(const RestartFingerprint & stored) const {
	std::vector<std::uint64_t> storedHashes;
	std::vector<std::string> names;
	for (const Part * p : differingParts(stored, storedHashes)) {
		const std::string & name = p->m_group.empty() ? p->m_name : p->m_group;
		if (std::find(names.begin(), names.end(), name) == names.end())
			names.push_back(name);
	}
	return names;
}


std::vector<std::string> RestartFingerprint::layoutDifferences(const RestartFingerprint & stored) const {
	std::vector<std::uint64_t> storedHashes;
	const std::vector<const Part *> parts = differingParts(stored, storedHashes);
	std::vector<std::string> lines;
	for (std::size_t i = 0; i < parts.size(); ++i)
		if (parts[i]->m_difference)
			for (const std::string & line : parts[i]->m_difference(storedHashes[i]))
				if (std::find(lines.begin(), lines.end(), line) == lines.end())
					lines.push_back(line);
	return lines;
}


// With A=1, B=2 stored and B=3, C=4 now, the result is "B", "C (new)", "A (removed)": current
// order first, then the removed ones in stored order.
std::vector<std::string> RestartFingerprint::changedConditions(const RestartFingerprint & stored) const {
	std::map<std::string, std::uint64_t> before;
	for (const Part & p : stored.m_conditions)
		before[p.m_name] = p.m_hash;
	std::map<std::string, bool> now;
	std::vector<std::string> names;
	for (const Part & p : m_conditions) {
		now[p.m_name] = true;
		const auto found = before.find(p.m_name);
		if (found == before.end())
			names.push_back(p.m_name + " (new)");
		else if (found->second != p.m_hash)
			names.push_back(p.m_name);
	}
	for (const Part & p : stored.m_conditions)
		if (now.find(p.m_name) == now.end())
			names.push_back(p.m_name + " (removed)");
	return names;
}


std::string RestartFingerprint::encode() const {
	std::string bytes;
	put(bytes, VERSION);
	putParts(bytes, m_layout);
	putParts(bytes, m_conditions);
	// The hash is computed before put() appends it, so it covers everything but itself.
	put(bytes, restartBlockChecksum(bytes.data(), bytes.size()));
	return bytes;
}


bool RestartFingerprint::decode(const std::string & bytes, std::uint32_t & version, std::string & reason) {
	m_layout.clear();
	m_conditions.clear();
	reason.clear();
	std::size_t pos = 0;
	if (!get(bytes, pos, version)) {
		reason = "it ends inside its version";
		return false;
	}
	if (version < 1 || version > VERSION)
		return true;
	// Parsed into local lists, so that a failure further down leaves the members empty instead of
	// half filled.
	std::vector<Part> layout;
	std::vector<Part> conditions;
	if (!getParts(bytes, pos, layout, reason) || !getParts(bytes, pos, conditions, reason))
		return false;
	if (version >= 2) {
		// Taken before get() moves 'pos' past the stored check sum, which must not be part of the
		// hashed bytes.
		const std::uint64_t expected = restartBlockChecksum(bytes.data(), pos);
		std::uint64_t checksum = 0;
		if (!get(bytes, pos, checksum)) {
			reason = "it ends inside the check sum of its parts";
			return false;
		}
		if (pos != bytes.size()) {
			reason = KOR::FormatString("%1 bytes follow its check sum").arg(static_cast<unsigned long long>(bytes.size() - pos)).str();
			return false;
		}
		if (checksum != expected) {
			reason = "its parts do not give their check sum";
			return false;
		}
	}
	else if (pos != bytes.size()) {
		reason = KOR::FormatString("%1 bytes follow its parts").arg(static_cast<unsigned long long>(bytes.size() - pos)).str();
		return false;
	}
	// the parts of an earlier version are hashed otherwise: they cannot be compared
	if (version != VERSION)
		return true;
	m_layout.swap(layout);
	m_conditions.swap(conditions);
	return true;
}


std::string RestartFingerprint::listText(const std::vector<std::string> & items) {
	std::string text;
	for (std::size_t i = 0; i < items.size(); ++i) {
		if (i > 0)
			text += i + 1 == items.size() ? " and " : ", ";
		text += items[i];
	}
	return text;
}


// *** FingerprintHasher ***

void FingerprintHasher::append(const char * data, std::size_t size) {
	for (std::size_t i = 0; i < size; ++i) {
		// Without the cast, a negative char would be sign-extended and flip the upper bits too,
		// giving a different hash where char is signed.
		m_hash ^= static_cast<unsigned char>(data[i]);
		m_hash *= 1099511628211ull;
	}
}


FingerprintHasher & FingerprintHasher::add(const char * key, double value) {
	// the shortest text that reads back as the same double
	char buffer[32];
	const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof(buffer), value);
	append(key, std::strlen(key));
	append("=", 1);
	// to_chars() writes no terminating zero, so the length comes from the end pointer.
	append(buffer, static_cast<std::size_t>(written.ptr - buffer));
	append("\n", 1);
	return *this;
}


FingerprintHasher & FingerprintHasher::add(const char * key, long long value) {
	append(key, std::strlen(key));
	append("=", 1);
	append(std::to_string(value));
	append("\n", 1);
	return *this;
}


FingerprintHasher & FingerprintHasher::add(const char * key, const std::string & text) {
	append(key, std::strlen(key));
	// The length keeps a text that contains "=" or a line break from passing for further entries:
	// key "name" with "ab" gives "name[2]=ab".
	append("[" + std::to_string(text.size()) + "]=");
	append(text);
	append("\n", 1);
	return *this;
}


FingerprintHasher & FingerprintHasher::add(const char * key, const std::vector<double> & values) {
	// The count marks where the list ends, as its values follow with empty keys: {1.5, 2} under
	// "d" gives the lines "d=2", "=1.5" and "=2".
	add(key, static_cast<long long>(values.size()));
	for (double v : values)
		add("", v);
	return *this;
}


FingerprintHasher & FingerprintHasher::addHash(const char * key, std::uint64_t hash) {
	char buffer[24];
	// Padded to 16 digits, so the fixed length appended below always fits.
	std::snprintf(buffer, sizeof(buffer), "%016llx", static_cast<unsigned long long>(hash));
	append(key, std::strlen(key));
	append("#", 1);
	append(buffer, 16);
	append("\n", 1);
	return *this;
}

} // namespace STEPRA
