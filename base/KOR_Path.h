#ifndef KOR_PathH
#define KOR_PathH

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace KOR {

/*! Placeholder name of the project's directory ("${Project Directory}"); the database
	directories have theirs in KOR_Constants.h.
*/
inline constexpr const char * PLACEHOLDER_PROJECT_DIR = "Project Directory";
/*! Placeholder name of the installation directory ("${Install Directory}"). */
inline constexpr const char * PLACEHOLDER_INSTALL_DIR = "Install Directory";

/*! The suite's file-system path value.

	A path holds one text in normalised form with '/' separators: no leading or trailing
	blanks, tabs or carriage returns; no backslash; no trailing '/' ("/" stays); no leading
	"./"; the drive letter of a drive form ("C:/x") upper-cased; and in absolute paths
	without placeholder that contain "/../", every ".." component folded away together with
	the component before it (a ".." that would climb above the root is dropped). Relative
	paths and paths with a placeholder keep their ".." components; "." components stay. A
	normalised text normalises to itself: "a//", "a /" and "././a" give "a".

	The empty text is the invalid path. Composition (/=, +, addExtension) works on the
	stored text without running the full normalisation again.
*/
class Path {
public:
	/*! Empty (invalid) path. */
	Path() = default;
	/*! Normalised path from text. */
	Path(const std::string & text);
	/*! Normalised path from text; a null pointer throws std::logic_error. */
	Path(const char * text);

	Path & operator=(const std::string & text);
	Path & operator=(const char * text);

	/*! Normalises the text and stores it. */
	void set(const std::string & text);
	/*! Empties the text. */
	void clear() { m_path.clear(); }
	/*! Exchanges the texts. */
	void swap(Path & other) { m_path.swap(other.m_path); }

	/*! Copy of the text. */
	std::string str() const { return m_path; }
	/*! Copy of the text as passed to the operating system (identical to str()). */
	std::string osStr() const { return m_path; }

	/*! True when the text is not empty. */
	bool isValid() const { return !m_path.empty(); }
	/*! True when the text starts with '/' or its second character is ':'. */
	bool isAbsolute() const;
	/*! "X:" when the second character is ':', else the empty text. */
	std::string drive() const;
	/*! True when the text contains both '{' and '}', or both "$(" and ')'. */
	bool hasPlaceholder() const;

	// *** Composition ***

	/*! Appends 'other' as further component: nothing happens when 'other' is empty, "." or
		"/"; otherwise a '/' is appended unless 'other' starts with '/', then the text of
		'other'; a leading "./" of the result is removed.
	*/
	Path & operator/=(const Path & other);
	/*! Ignores an empty text; otherwise appends the normalised path of 'text' unless it is
		"/" or ".".
	*/
	Path & operator/=(const std::string & text);
	/*! Same as operator/=(const std::string &). */
	Path & operator/=(const char * text);
	/*! Ignores 'other' when it is empty, "/" or "."; else operator/=. */
	void addPath(const Path & other);

	/*! New normalised path from this text followed directly by 'text' trimmed of " \t\r". */
	Path operator+(const char * text) const;
	/*! New normalised path from this text followed directly by 'text' trimmed of " \t\r". */
	Path operator+(const std::string & text) const;

	/*! Appends an extension: 'ext' trimmed of " \t\r"; empty or "." changes nothing;
		a "." is put in front when missing.
	*/
	void addExtension(const std::string & ext);

	// *** Queries on the text ***

	/*! The last component; empty for ".", "/", "./" and a bare drive.
		Throws KOR::Exception "Invalid path: '%1'" ("[Path::filename]") for the empty path.
	*/
	Path filename() const;
	/*! The text after the last '.' of filename(); empty without '.'. */
	std::string extension() const;
	/*! The path without the extension of its last component. */
	Path withoutExtension() const;
	/*! The containing directory: "." for a text without '/'; "/" for "/data"; the empty
		path for "/". Throws KOR::Exception for the empty path ("Invalid path: '%1'") and a
		bare drive ("No parent possible."), function id "[Path::parentPath]".
	*/
	Path parentPath() const;
	/*! Number of components; the root "/" counts as one. 0 for the empty path. */
	unsigned int branchCount() const;
	/*! 'count' components starting at component 'start' (count 0: up to the end); the root
		is component 0 of an absolute path. start = count = 0 returns a copy.
		Throws KOR::Exception ("[Path::subBranch]") on the empty path and on range errors.
	*/
	Path subBranch(unsigned int start, unsigned int count) const;
	/*! True when the component lists of 'a' and 'b' agree in every position both have. */
	static bool isRootPath(const Path & a, const Path & b);
	/*! isRootPath(current(), p). */
	static bool isRootPath(const Path & p);

	// *** Relative and absolute paths ***

	/*! The process's working directory; the empty path (with an error message) on failure. */
	static Path current();
	/*! Absolute path: relative paths are put below current(); ".." folded.
		Paths with a placeholder are returned normalised, unchanged.
	*/
	Path absolutePath() const;
	/*! True when a relative path between this path and 'other' can be built; on false
		'errmsg' holds the reason.
	*/
	bool canCreateRelativePath(const Path & other, std::string & errmsg) const;
	/*! This path relative to the directory 'base'. Never throws: when no relative path can be
		built, a debug message is issued and a copy of this path is returned.
	*/
	Path relativePath(const Path & base) const;
	/*! Path from a "file:" URI or from plain text. Percent escapes are not decoded. */
	static Path fromURI(std::string uri);

	/*! Copy of 'text' whose first character is upper-cased (UTF-8 aware, current C locale). */
	std::string firstCharToUpperUtf8(const std::string & text) const;
	/*! Removes one trailing '/' or '\' in place when the text has at least two characters. */
	static void removeTrailingSlash(std::string & text);
	/*! The text without one trailing '/' or '\' (texts shorter than two characters unchanged). */
	static std::string removeTrailingSlashCopy(const std::string & text);
	/*! Folds ".." entries of a component list: a ".." is erased with the entry before it;
		a leading ".." (which would climb above the root) is dropped.
	*/
	static void removeRelativeParts(std::vector<std::string> & parts);
	/*! Folds the ".." components of this path when it is absolute, has no placeholder and
		contains "/../".
	*/
	void removeRelativeParts();

	// *** Queries on the file system ***

	/*! Kind of the entry 'path' (one trailing slash ignored), following symbolic links:
		0 a directory, 1 an existing entry that is no directory, 2 missing or not accessible.
		A permission error is reported as error message.
	*/
	int directoryExists(const std::string & path) const;
	/*! True when the entry exists (a broken link does not). */
	bool exists() const;
	/*! True when the entry is a directory or a link to one. */
	bool isDirectory() const;
	/*! True when the entry exists and is no directory. */
	bool isFile() const;
	/*! Size in bytes: -1 when isFile() is false; 0 when the file cannot be opened or positioned
		(also for special files such as pipes, which are never opened).
	*/
	std::int64_t fileSize() const;
	/*! Modification time in seconds since 1970-01-01 00:00 UTC; -1 when the entry cannot be
		queried.
	*/
	std::int64_t lastWriteTime() const;
	/*! Same as lastWriteTime(). */
	std::int64_t fileTime() const;

	// *** Operations on the file system ***

	/*! Changes the process's working directory; true on success. */
	static bool setCurrent(const Path & p);
	/*! Creates the directory 'p' with all missing parents (mode 0755). True when 'p' is an
		existing directory afterwards; failures are reported as error messages.
	*/
	static bool makePath(const Path & p);
	/*! Removes 'p' with everything below it; symbolic links are removed, never followed. A
		missing entry counts as removed. Refuses (false, error message) the empty path, a path
		with an unresolved placeholder ("${" or "$(", other braces are plain characters), the
		root directory, the user's home directory and every directory that contains the home
		directory. When the working directory lies inside 'p', it is first changed to the parent
		of 'p'. 'flag' has no effect. Returns false when anything could not be removed.
	*/
	static bool remove(const Path & p, bool flag = false);
	/*! Renames 'source' to 'target', replacing an existing 'target'. The target it replaces
		must pass the guards of remove() (checked before anything is renamed; a refused target
		leaves both untouched and gives false with the refusal message). Files replace files
		atomically; an existing target directory (or a directory replaced by a file) is moved
		aside under a short name beside it first and restored when the rename fails. Across file
		systems the source is copied next to the target (links stay links, files and directories
		keep permissions and times), put in place, and only then removed; a source tree holding
		a pipe, socket or device is refused before anything is copied or removed.
		Moving a path into itself or onto one of its ancestors gives false without message.
	*/
	static bool move(const Path & source, const Path & target);
	/*! Copies a file, or a directory tree merged into 'target'. A file copied onto an existing
		directory keeps its name inside it; an existing destination file is only replaced once
		the complete copy is written. Links are followed; a directory already being copied
		further up is not entered again (warning). Special files (pipes, devices) are not
		copied. False when 'source' is missing, the two lie on one branch, or any entry fails.
	*/
	static bool copy(const Path & source, const Path & target);
	/*! Sets the modification time of 'p' to the given local time (month 1..12, full year),
		keeping the access time. Failures are reported as error messages.
	*/
	static bool setFileTime(const Path & p, int hour, int minute, int second, int day, int month, int year);
	/*! Names of the non-directory entries of 'dir' (no recursion, in directory order); empty
		when 'dir' is missing or no directory. Errors other than a missing entry throw the
		standard library's filesystem_error.
	*/
	static void files(const Path & dir, std::vector<std::string> & names);
	/*! Names of the directory entries (links to directories included) of 'dir'; see files(). */
	static void subdirectories(const Path & dir, std::vector<std::string> & subdirs);

	// *** Portable file names ***

	/*! Replaces every ':', '&', '?' and '*' of the text by '_' (no normalisation). */
	void makeFatCompatible();
	/*! The text reduced to the characters 0-9, a-z, A-Z and "-_.[]() ": German umlauts and
		"ß" are written out ("ae", "ss", ...), every other byte becomes '_', and leading and
		trailing blanks are removed.
	*/
	static std::string replaceInvalidPathChars(const std::string & text);

	// *** Placeholders ***

	/*! Text between the first opening placeholder bracket and the next closing one; empty when
		there is none.
	*/
	std::string placeholderString() const;
	/*! For a path with a curly placeholder: 'placeholderName' is the name between the first '{'
		and the first '}' behind it, 'rest' the path behind the '}' and its separator (empty when
		nothing follows); true when the name is not empty. Otherwise the name becomes empty,
		'rest' this path, and the result is false.
	*/
	bool extractPlaceholder(std::string & placeholderName, Path & rest) const;
	/*! When this path lies inside 'placeholderPath' (or equals it), the directory part is
		replaced by "${placeholderName}" and true is returned; otherwise nothing changes.
	*/
	bool insertPlaceholder(const std::string & placeholderName, const Path & placeholderPath);
	/*! A new path with every placeholder component replaced by its directory from
		'placeholders'; replacements may contain placeholders themselves. Throws KOR::Exception
		for an empty directory, an absolute directory behind other components, and for a
		placeholder left at the end (unknown name, a placeholder glued to other text, or names
		that refer to each other in a cycle); the last message lists the known placeholders.
	*/
	Path withReplacedPlaceholders(const std::map<std::string, Path> & placeholders) const;

private:
	friend bool operator==(const Path & lhs, const Path & rhs);
	friend bool operator<(const Path & lhs, const Path & rhs);

	/*! The path text. */
	std::string m_path;
};

/*! Copy of 'lhs', then /= 'rhs'. */
Path operator/(const Path & lhs, const Path & rhs);
/*! Copy of 'lhs', then /= the normalised path of 'rhs'. */
Path operator/(const Path & lhs, const std::string & rhs);
/*! Copy of 'lhs', then /= the normalised path of 'rhs'. */
Path operator/(const Path & lhs, const char * rhs);
/*! Normalised path of 'lhs', then /= 'rhs'. */
Path operator/(const std::string & lhs, const Path & rhs);
/*! Normalised path of 'lhs', then /= 'rhs'. */
Path operator/(const char * lhs, const Path & rhs);

/*! Paths compare by their texts. */
bool operator==(const Path & lhs, const Path & rhs);
bool operator!=(const Path & lhs, const Path & rhs);
/*! Byte-wise order of the texts (for sorted containers). */
bool operator<(const Path & lhs, const Path & rhs);

/*! Writes the text of the path. */
std::ostream & operator<<(std::ostream & out, const Path & p);

/*! The placeholder bracket pair used by 'text': ('(', ')') when it contains "$(" and ')',
	else ('{', '}') when it contains '{' and '}', else two zero characters.
*/
std::pair<char, char> placeholderBrackets(const std::string & text);

} // namespace KOR

#endif // KOR_PathH
