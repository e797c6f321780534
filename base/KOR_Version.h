#ifndef KOR_VersionH
#define KOR_VersionH

#include <iosfwd>
#include <string>

namespace KOR {

/*! Binary version word of a file head: major in bits 0-7, minor in bits 8-15.
	The major is not masked: values above 255 spill into the minor byte.
*/
unsigned int versionNumberBinary(unsigned int major, unsigned int minor);
/*! Major number of a binary version word (bits 0-7). */
unsigned int majorFromVersionBinary(unsigned int v);
/*! Minor number of a binary version word (bits 8-15). */
unsigned int minorFromVersionBinary(unsigned int v);

/*! Text-form version number: major in bits 8-15, minor in bits 0-7 (the reverse of the
	binary word). The minor is not masked.
*/
unsigned int versionNumberASCII(unsigned int major, unsigned int minor);
/*! Major number of a text-form version number (bits 8-15). */
unsigned int majorFromVersionASCII(unsigned int v);
/*! Minor number of a text-form version number (bits 0-7). */
unsigned int minorFromVersionASCII(unsigned int v);


/*! Version numbers "major.minor.patch" and the 16-byte head of the suite's data files.

	The head holds two 4-byte magic words naming the format (one pair for the binary form
	of a format, one for its text form), then the format version: in the binary form a
	version word (major in the low byte, minor in the next) and a reserved word 0, in the
	text form the text " 007.000" (blank, three digits of the major, point, three digits of
	the minor). All words are little-endian.

	\code
	KOR::Version::write(out, magicBinary, MAGIC_RLZ, magicText, MAGIC_RLZ, true, 7, 0);
	\endcode
*/
class Version {
public:
	/*! Reads "major.minor.patch" or "major.minor" (patch 0); 1.0.0 for any other text. */
	explicit Version(const std::string & versionText);

	/*! Compares major, minor and patch numerically, in this order. */
	bool operator<(const Version & other) const;
	/*! "6.1", or "6.1.8" with the patch number. */
	std::string toString(bool withPatch) const;

	/*! Writes the 16-byte head in the binary or the text variant. The stream is not tested. */
	static void write(std::ostream & out, unsigned int magicBinary1, unsigned int magicBinary2,
					  unsigned int magicText1, unsigned int magicText2, bool binary,
					  unsigned int major, unsigned int minor);
	/*! Reads and checks a 16-byte head; tells which variant it is and the version.
		Throws "Wrong second magic number!" when the first magic matches a variant but the
		second does not, and "Invalid magic header or unknown file format." when the first
		magic matches neither variant or the stream ends inside the head. The outputs are
		set only for an accepted head; exactly 16 bytes are consumed then.
	*/
	static void read(std::istream & in, unsigned int magicBinary1, unsigned int magicBinary2,
					 unsigned int magicText1, unsigned int magicText2, bool & binary,
					 unsigned int & major, unsigned int & minor);

	/*! Turns a text-form version number into the text words " MMM" and ".mmm". */
	static void toASCIIEncoding(unsigned int version, unsigned int & first, unsigned int & second);
	/*! The text-form version number of the two text words. Neither the separators nor the
		digits are checked; the result is not masked.
	*/
	static unsigned int fromASCIIEncoding(unsigned int first, unsigned int second);

	/*! Logs the version of the compiler that built the program (progress message, level 1). */
	static void printCompilerVersion();

	/*! Reads major and minor from a text "6.1" or "6.1.8" (further parts ignored, trailing
		characters after a number ignored). False when there are fewer than two parts or a
		part is no number; an output already converted keeps its new value.
	*/
	static bool extractMajorMinorVersionNumber(const std::string & text, unsigned int & major, unsigned int & minor);
	/*! As above, with at least three parts. */
	static bool extractMajorMinorPatchVersionNumber(const std::string & text, unsigned int & major,
													unsigned int & minor, unsigned int & patch);
	/*! True when version text a is lower than version text b. Both need three numeric parts,
		otherwise throws "Bad version numbers.".
	*/
	static bool lesserVersionNumber(const std::string & a, const std::string & b);

	/*! Major number. */
	unsigned int	m_major;
	/*! Minor number. */
	unsigned int	m_minor;
	/*! Patch number. */
	unsigned int	m_patch;
};

} // namespace KOR

#endif // KOR_VersionH
