#ifndef HyrHelperLinesFileH
#define HyrHelperLinesFileH

#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

/*! The helper-line file (".hlml") of the 2D construction input: the positions of its horizontal
	and vertical guides, m, as a small XML document:

		<!DOCTYPE helper_lines>
		<helperLines version="1">
		  <horizontal>
		    <line pos="0.1"/>
		  </horizontal>
		  <vertical>
		    <line pos="-2"/>
		  </vertical>
		</helperLines>
*/
namespace HyrHelperLinesFile {

/*! The suffix of helper-line files, with its dot. */
extern const char * const SUFFIX;

/*! The document text (UTF-8, indented by two blanks, no XML declaration); positions with 16
	significant digits.
*/
QByteArray documentText(const std::vector<double> & horizontal, const std::vector<double> & vertical);

/*! Reads the document text of the file 'fileName': the "pos" values of the "line" elements below
	the first "horizontal" and the first "vertical" element of the root "helperLines", ascending.
	A line whose "pos" is missing or no number (also "inf", "nan", "0,5" or "1e400") is skipped
	and named in 'warnings' with its line and the file. On a parse error or a wrong root the lists
	are left as they are, 'errorText' receives the message shown to the user, and the result is
	false.
*/
bool parse(const QByteArray & data, const QString & fileName, std::vector<double> & horizontal,
		   std::vector<double> & vertical, QStringList & warnings, QString & errorText);

/*! The name with ".hlml" appended unless it ends with it already (in any letter case). */
QString withSuffix(const QString & fileName);

} // namespace HyrHelperLinesFile

#endif // HyrHelperLinesFileH
