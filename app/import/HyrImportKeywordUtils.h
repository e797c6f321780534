#ifndef HyrImportKeywordUtilsH
#define HyrImportKeywordUtilsH

#include <map>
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

/*! True when the line, trimmed of " \t\r", holds 'keyword' as its keyword: it begins with the
	keyword, followed by its end, "=", a blank or a tab ("NAME" is not the keyword of the line
	"NAMES = x").
*/
bool isKeywordLine(const std::string & trimmedLine, const std::string & keyword);

/*! The line of 'lines', trimmed of " \t\r" at both ends, whose keyword is 'keyword'
	(isKeywordLine()); empty text when there is none. A keyword stands once in a section or
	block: a second line with it throws KOR::Exception naming both lines ("Keyword 'DURATION'
	stands twice, in line 'DURATION = 2 a' and in line 'DURATION = 3 a'.").
*/
std::string findKeywordLine(const std::vector<std::string> & lines, const std::string & keyword);

/*! The value of a keyword line: the text right of the first "=", trimmed of " \t\r". A line
	without "=" is returned whole.
*/
std::string keywordValue(const std::string & line);

/*! keywordValue() of the line that findKeywordLine() finds; empty text means "not given".
	Throws as findKeywordLine() does.
*/
std::string findKeywordValue(const std::vector<std::string> & lines, const std::string & keyword);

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

/*! The parameters of a block: for each version-5 keyword of 'table' whose value 'block' gives,
	the parameter of its index set from that value (setParameterFromText()) under the name
	that the keyword list gives the index in 'category'. Keywords are read in the table's
	order; a value without number or unit leaves its parameter unchanged. Throws
	KOR::Exception for an unknown unit name and for a unit that does not fit the keyword's.
*/
template <typename Index>
void importParameters(const std::vector<std::string> & block, const std::map<std::string, Index> & table,
					  const char * category, KOR::Parameter * parameters)
{
	for (const auto & entry : table) {
		const std::string line = findKeywordLine(block, entry.first);
		const std::string value = keywordValue(line);
		if (!value.empty())
			setParameterFromText(parameters[entry.second], HYGRION::KeywordList::Keyword(category, entry.second), value,
								 HYGRION::KeywordList::Unit(category, entry.second), line);
	}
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
