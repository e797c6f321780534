#ifndef STEPRA_RestartFingerprintH
#define STEPRA_RestartFingerprintH

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace STEPRA {

/*! What a restart file belongs to: two fingerprints of the model whose run wrote it, stored
	with its check sums (RestartChecksums), so that a restart file copied from another project
	is not continued from.

	The layout fingerprint covers what gives the stored state its layout and meaning (for the
	building model: grid, material assignments, materials, balance equations, model options,
	start of the period); a run that differs in it cannot continue. The conditions fingerprint
	covers the conditions with their parameters; a run may change them on purpose before it
	continues, and is told which have changed. Each fingerprint is a list of named parts with
	a hash each, so that what differs can be named. What belongs to neither (the end of the
	period, the outputs, the solver's tolerances) may change freely.

	The parts are compared by name: a part that only one side has (a model of another version
	may have more) is left out of the comparison of the layout.
*/
class RestartFingerprint {
public:
	/*! One part: the name shown to the user and the hash of its values (or, for a part that
		holds one number, that number). The last two members are not stored: they say how a part
		of the current fingerprint that differs from the stored one is named.
	*/
	struct Part {
		Part() = default;
		Part(const std::string & name, std::uint64_t hash) : m_name(name), m_hash(hash) {}

		std::string		m_name;
		std::uint64_t	m_hash = 0;
		/*! The name of the group of parts this one belongs to (one part per layer), named in its
			place when it differs; empty: the part's own name.
		*/
		std::string		m_group;
		/*! The lines that say how the part differs from the stored one, given the stored hash;
			none: the part's name says it.
		*/
		std::function<std::vector<std::string>(std::uint64_t)>	m_difference;
	};

	/*! Version of the way the parts are hashed; a stored fingerprint of another version is not
		compared. 3: with the number of the material of each material assignment; 2: the
		materials by the material each assignment gets, and the stored form ends in a check sum
		of its bytes; 1: the materials by the position of their references, without check sum.
	*/
	static const std::uint32_t VERSION = 3;

	/*! True when there are no parts at all. */
	bool empty() const { return m_layout.empty() && m_conditions.empty(); }

	/*! The names of the layout parts whose hashes differ from those of the same name in
		'stored' (the name of its group for a part of a group, once), in this fingerprint's order;
		empty when the layouts agree.
	*/
	std::vector<std::string> differingLayout(const RestartFingerprint & stored) const;
	/*! The lines that say how the layout parts that differ from 'stored' differ, for those that
		say it (Part::m_difference), in order; a line that a part before gave already is left out
		(an explanation that parts of a group share).
	*/
	std::vector<std::string> layoutDifferences(const RestartFingerprint & stored) const;
	/*! The conditions that differ from 'stored': a part of the same name with another hash
		("<name>"), one that 'stored' lacks ("<name> (new)") and one that only 'stored' has
		("<name> (removed)"); empty when the conditions agree.
	*/
	std::vector<std::string> changedConditions(const RestartFingerprint & stored) const;

	/*! The bytes that store the fingerprint (host byte order): the version, both part lists
		(each the count, then per part its hash, the length of its name and the name) and the
		64-bit FNV-1a hash of all bytes before it, so that a damaged name or hash is found
		(a part whose name is damaged would otherwise be left out of the comparison).
	*/
	std::string encode() const;
	/*! Reads what encode() wrote, or a fingerprint of an earlier version (1: the parts without
		check sum; 2: as now); false (with the reason) when the bytes are no fingerprint of their
		version: cut short, followed by more or (versions 2 and up) not giving their check sum.
		'version' receives the stored version (valid when true is returned); a fingerprint of
		another version leaves the parts empty, and one of a version this program does not know
		is taken as it is (true), as a later version may store it otherwise.
	*/
	bool decode(const std::string & bytes, std::uint32_t & version, std::string & reason);

	/*! "a", "a and b", "a, b and c". */
	static std::string listText(const std::vector<std::string> & items);

	/*! The layout parts. */
	std::vector<Part>	m_layout;
	/*! The conditions, one part each. */
	std::vector<Part>	m_conditions;

private:
	/*! The layout parts whose hashes differ from those of the same name in 'stored', in order,
		with the stored hashes in 'storedHashes'.
	*/
	std::vector<const Part *> differingParts(const RestartFingerprint & stored,
											 std::vector<std::uint64_t> & storedHashes) const;
};


/*! Hashes the values of one fingerprint part (64-bit FNV-1a) as they are written one after the
	other as text: every value with a key, numbers in the shortest form that reads back as the
	same double (independent of any locale), texts with their length, so that no two different
	sequences of values give the same text. The text itself is not kept: a part of millions of
	values takes no memory.
*/
class FingerprintHasher {
public:
	FingerprintHasher & add(const char * key, double value);
	FingerprintHasher & add(const char * key, long long value);
	FingerprintHasher & add(const char * key, int value) { return add(key, static_cast<long long>(value)); }
	FingerprintHasher & add(const char * key, unsigned int value) { return add(key, static_cast<long long>(value)); }
	FingerprintHasher & add(const char * key, bool value) { return add(key, static_cast<long long>(value ? 1 : 0)); }
	FingerprintHasher & add(const char * key, const std::string & text);
	FingerprintHasher & add(const char * key, const char * text) { return add(key, std::string(text)); }
	/*! Every value of the list, with the count first. */
	FingerprintHasher & add(const char * key, const std::vector<double> & values);
	/*! Adds another part's hash (for a part made of several others). */
	FingerprintHasher & addHash(const char * key, std::uint64_t hash);

	/*! The hash of the text written so far. */
	std::uint64_t hash() const { return m_hash; }

private:
	/*! Continues the hash with 'size' bytes. */
	void append(const char * data, std::size_t size);
	void append(const std::string & text) { append(text.data(), text.size()); }

	/*! The state of the hash: the FNV-1a offset basis for no text. */
	std::uint64_t	m_hash = 14695981039346656037ull;
};

} // namespace STEPRA

#endif // STEPRA_RestartFingerprintH
