#ifndef KOR_MultiLanguageStringH
#define KOR_MultiLanguageStringH

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace KOR {

/*! One user-visible text in several languages, keyed by two-letter language ids.

	The encoded form lists the languages as pieces "id: text" separated by "|", for example
	"DE: Wand |EN: Wall". A text that does not follow this pattern is language independent.
	The complete encoded text is always kept under the reserved id "all": it is the
	language-independent text, the fallback for missing languages, and what the stream
	operators write. A text that contains "|" does not survive the encoded form.

	\code
	KOR::MultiLanguageString name("de:Wand|en:Wall");
	name.string("en", false);			// "Wall"
	name.string("fr", "en");			// "Wall"
	name.string("fr", true);			// "de:Wand|en:Wall"
	\endcode
*/
class MultiLanguageString {
public:
	/*! Texts from an encoded string (setEncodedString()); the default is the empty text. */
	MultiLanguageString(const std::string & encodedString = std::string());

	/*! Replaces all texts by those of the encoded form; "all" becomes encodedString as given. */
	void setEncodedString(const std::string & encodedString);
	/*! As above; the text is moved into "all", not copied (a text may be long). */
	void setEncodedString(std::string && encodedString);

	/*! Sets the text of one language (the id is lower-cased), or removes it when the text is
		empty after trimming blanks, tabs and carriage returns; then recomposes "all".
		Throws KOR::Exception for the id "all".
	*/
	void setString(const std::string & text, const std::string & languageId);

	/*! The text of the language (id lower-cased); when there is none, the "all" text with
		fallbackToAll, otherwise an empty text. Throws KOR::Exception for the id "all".
	*/
	std::string string(const std::string & languageId, bool fallbackToAll) const;
	/*! The text of the language (id lower-cased); else that of the fallback language (id used
		as given, "all" allowed); else the "all" text. Throws KOR::Exception for the id "all".
	*/
	std::string string(const std::string & languageId, const std::string & fallbackLanguageId) const;
	/*! Keeps a literal fallback id from binding to the bool overload. */
	std::string string(const std::string & languageId, const char * fallbackLanguageId) const {
		return string(languageId, std::string(fallbackLanguageId));
	}

	/*! The "all" text: the encoded form holding every language, or the language-independent text. */
	const std::string & encodedString() const { return m_all; }

	/*! Whether a text for the language exists (id lower-cased); false for "all", which is no
		language id.
	*/
	bool hasLanguage(const std::string & languageId) const;

	/*! Adds the language ids present, "all" excepted, to ids (which is not emptied first). */
	void languages(std::set<std::string> & ids) const;
	/*! The language ids present, "all" excepted, in ascending order. */
	std::vector<std::string> languages() const;

	/*! Removes all texts; "all" becomes the empty text. */
	void clear();

	/*! Recomposes the "all" text from the language texts; without languages "all" keeps its text. */
	void createAllString();

	/*! The encoded form of a map of language texts: "ID: text" pieces in map order joined by
		" |"; the id "all" is skipped.
	*/
	static std::string composeLangIDString(const std::map<std::string, std::string> & texts);
	/*! The language texts of an encoded form. Anything that does not fit the "id: text" pattern
		makes the whole text the language-independent text (texts["all"]).
	*/
	static void explodeLangIDString(const std::string & encodedString, std::map<std::string, std::string> & texts);

	/*! Binary form: 64-bit entry count, then per entry (ascending id order) the id and the text
		as binary strings.
	*/
	void writeBinary(std::ostream & out) const;
	/*! Merges the entries of the binary form into the texts (ids taken as stored).
		Throws KOR::Exception on truncated or corrupt data (a string longer than 10000 bytes, a
		count the stream cannot hold); the object is then unchanged.
	*/
	void readBinary(std::istream & in);

	/*! Equal when the "all" texts are equal. */
	bool operator==(const MultiLanguageString & other) const;
	bool operator!=(const MultiLanguageString & other) const { return !operator==(other); }
	/*! Byte-wise order of the texts in the current language m_language, without fallback. */
	bool operator<(const MultiLanguageString & other) const;

	/*! The current language of the process, initially "en". */
	static std::string m_language;

private:
	/*! The text of one language: a part of the "all" text, where it stands in it (the texts of
		the encoded form and of a composed one), or a text of its own (one read in binary form).
		A long text is so kept once, not once more for its language.
	*/
	struct LanguageText {
		std::size_t	m_pos = 0;
		std::size_t	m_length = 0;
		bool		m_inAll = false;
		std::string	m_own;
	};

	/*! The text of the language entry. */
	std::string text(const LanguageText & t) const;
	/*! The texts of the languages as plain strings, "all" not among them. */
	std::map<std::string, std::string> languageTextMap() const;
	/*! Sets the language texts to 'texts' ("all" skipped) and, unless there is none, "all" to
		their composed form, in which they then stand.
	*/
	void compose(const std::map<std::string, std::string> & texts);

	/*! The "all" text. */
	std::string								m_all;
	/*! Texts by language id; "all" is not among them. */
	std::map<std::string, LanguageText>		m_texts;
};

/*! Writes the "all" text, without line end. */
std::ostream & operator<<(std::ostream & out, const MultiLanguageString & s);
/*! Reads one line and sets it as encoded form; on a failed stream the object is unchanged. */
std::istream & operator>>(std::istream & in, MultiLanguageString & s);

} // namespace KOR

#endif // KOR_MultiLanguageStringH
