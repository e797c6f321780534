#ifndef HyrImportKeywordUtilsH
#define HyrImportKeywordUtilsH

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include <KOR_Flag.h>
#include <KOR_Parameter.h>

#include <HYGRION_KeywordList.h>

/*! Keyword lines of version-5 project files ("KEYWORD = value"), read by the converters of the
	version-5 import. Keywords are upper case, compared case-sensitively and as whole words. A
	missing keyword or "=" gives empty or unchanged text and the caller decides.
*/

/*! The lines of a version-5 file, of one of its sections or sub-sections, or of one block, in
	file order, each with the number of its line in the file. What the converters take from the
	lines is recorded (use()), in one record per file that copies and the sections and blocks cut
	out of them share, so that the import can name every line of the file that it did not use.
	Lines that come from no file (the converters run on lines of their own) have the number 0
	and no record.
*/
class KeywordLines {
public:
	KeywordLines() = default;
	/*! Lines that come from no file. */
	KeywordLines(std::vector<std::string> lines);
	KeywordLines(std::initializer_list<std::string> lines);

	/*! All lines of a file, numbered from 1, with a record in which none is used yet. */
	static KeywordLines ofFile(std::vector<std::string> lines);

	std::size_t size() const { return m_lines.size(); }
	bool empty() const { return m_lines.empty(); }
	const std::string & operator[](std::size_t i) const { return m_lines[i]; }
	std::vector<std::string>::const_iterator begin() const { return m_lines.begin(); }
	std::vector<std::string>::const_iterator end() const { return m_lines.end(); }
	/*! The texts of the lines. */
	const std::vector<std::string> & lines() const { return m_lines; }
	/*! The number of line 'i' in its file (from 1); 0 for a line that comes from no file. */
	std::size_t lineNumber(std::size_t i) const { return m_numbers[i]; }

	/*! Records that the import took what line 'i' says. */
	void use(std::size_t i) const;
	/*! Records every line as used (a block that a reader takes whole). */
	void useAll() const;
	/*! True when line 'i' is recorded as used; false for a line without record. */
	bool isUsed(std::size_t i) const;
	/*! Records that the import read line 'i' but understood its value as none of the words it
		knows, 'known' as the log names them ("yes, no"): the default is taken instead. The line
		counts as used.
	*/
	void notUnderstood(std::size_t i, const std::string & known) const;
	/*! The words named by notUnderstood() for line 'i'; empty when its value was understood
		(or the line has no record).
	*/
	std::string knownWordsOf(std::size_t i) const;

	/*! The sections, as KOR::explode_sections() cuts the lines, one per title. The lines it
		passes over (blank lines, comments, the section headers) are recorded as used: they say
		nothing the import could take. Throws as KOR::explode_sections().
	*/
	std::vector<KeywordLines> sections(const std::vector<std::string> & titles, const std::string & commentChars) const;
	/*! The blocks headed by 'title', as KOR::explode_section() cuts the lines; the header lines
		(and blank ones) are recorded as used. Throws as KOR::explode_section().
	*/
	std::vector<KeywordLines> blocks(const std::string & title) const;

private:
	/*! The lines of 'indices' (of this list), with their numbers and the record. */
	KeywordLines selected(const std::vector<std::size_t> & indices) const;
	/*! Records every line that 'parts' (selected() lists) leave out as used. */
	void useAllBut(const std::vector<std::vector<std::size_t> > & parts) const;

	/*! What the import took from the lines of one file. */
	struct Record {
		/*! Per line of the file (number - 1): used. */
		std::vector<char>						m_used;
		/*! The lines (by number) whose value was not understood, with the words known. */
		std::map<std::size_t, std::string>		m_notUnderstood;
	};

	std::vector<std::string>				m_lines;
	std::vector<std::size_t>				m_numbers;
	/*! Null for lines that come from no file. */
	std::shared_ptr<Record>					m_record;
};

/*! True when the line, trimmed of " \t\r", holds 'keyword' as its keyword: it begins with the
	keyword, followed by its end, "=", a blank or a tab ("NAME" is not the keyword of the line
	"NAMES = x").
*/
bool isKeywordLine(const std::string & trimmedLine, const std::string & keyword);

/*! The index of the line of 'lines' whose keyword is 'keyword' (isKeywordLine()); the size of
	'lines' when there is none. A keyword stands once in a section or block: a second line with
	it throws KOR::Exception naming both lines ("Keyword 'DURATION' stands twice, in line
	'DURATION = 2 a' and in line 'DURATION = 3 a'."). The line is not recorded as used.
*/
std::size_t findKeywordIndex(const KeywordLines & lines, const std::string & keyword);

/*! The line of 'lines', trimmed of " \t\r" at both ends, whose keyword is 'keyword'
	(findKeywordIndex()), recorded as used; empty text when there is none. Throws as
	findKeywordIndex() does.
*/
std::string findKeywordLine(const KeywordLines & lines, const std::string & keyword);

/*! The value of a keyword line: the text right of the first "=", trimmed of " \t\r". A line
	without "=" is returned whole.
*/
std::string keywordValue(const std::string & line);

/*! keywordValue() of the line that findKeywordLine() finds (recorded as used); empty text means
	"not given". Throws as findKeywordLine() does.
*/
std::string findKeywordValue(const KeywordLines & lines, const std::string & keyword);

/*! The words of a version-5 switch. */
inline const std::vector<std::string> YES_NO = { "yes", "no" };

/*! The value of the line of 'lines' whose keyword is 'keyword' (findKeywordIndex()) when it is
	one of 'words', a fixed list of switch words or names ("yes", "no"); with 'anyCase' the
	value may be written in any letter case and the word of the list is returned. Empty text
	when there is no such line. A value that is none of the words, an empty one too, gives empty
	text as well, so that the caller keeps its default, and its line is recorded as not
	understood (KeywordLines::notUnderstood()), for the log to name it with the words. Throws
	as findKeywordIndex() does.
*/
std::string findKeywordWord(const KeywordLines & lines, const std::string & keyword,
							const std::vector<std::string> & words, bool anyCase = false);

/*! The words of a value separated by blanks, each trimmed of " \t\r"; no empty words (an
	empty value has none).
*/
std::vector<std::string> valueWords(const std::string & value);

/*! Sets 'para' from a value text, a number and a unit name separated by blanks ("8 h"), under
	'name' (KOR::Parameter::set). A text without number or unit leaves 'para' unchanged and
	gives false. Throws KOR::Exception for a unit name that the unit table does not know, and,
	as the project reader refuses it, for a unit that does not fit 'unit', the unit of the
	parameter's keyword (KOR::checkParameterUnit(); none: empty), naming the line 'line' it was
	read from: "Parameter 'Duration' has the value '10 t' in a unit that cannot be converted to
	'd' (line 'INTERVAL = 10 t 1 h')."
*/
bool setParameterFromText(KOR::Parameter & para, const std::string & name, const std::string & text,
						  const std::string & unit, const std::string & line);

/*! Sets 'para' from the value of the line of 'lines' whose keyword is 'keyword'
	(setParameterFromText(), under 'name', in a unit that fits 'unit'). The line is recorded as
	used only when its value was taken; true then. No such line, or a value without number or
	unit, leaves 'para' unchanged and gives false. Throws as findKeywordIndex() and
	setParameterFromText() do.
*/
bool setParameterFromLine(KOR::Parameter & para, const std::string & name, const KeywordLines & lines,
						  const std::string & keyword, const std::string & unit);

/*! The parameters of a block: for each version-5 keyword of 'table' whose value 'block' gives,
	the parameter of its index set from that value (setParameterFromLine()) under the name
	that the keyword list gives the index in 'category'. Keywords are read in the table's
	order; a value without number or unit leaves its parameter unchanged (and its line unused).
	Throws KOR::Exception for an unknown unit name and for a unit that does not fit the
	keyword's.
*/
template <typename Index>
void importParameters(const KeywordLines & block, const std::map<std::string, Index> & table,
					  const char * category, KOR::Parameter * parameters)
{
	for (const auto & entry : table)
		setParameterFromLine(parameters[entry.second], HYGRION::KeywordList::Keyword(category, entry.second), block,
							 entry.first, HYGRION::KeywordList::Unit(category, entry.second));
}

/*! Defines the flag under the name that the keyword list gives 'index' in 'category', with
	the given state.
*/
void defineFlag(KOR::Flag & flag, const char * category, int index, bool state);

/*! UTF-8 text of a file or a record, escaped for the conversion log and other rich text
	("<", ">", "&" and '"' as entities), so that it shows as written.
*/
QString htmlEscaped(const std::string & utf8Text);

#endif // HyrImportKeywordUtilsH
