#ifndef QtVela_TextPropertiesH
#define QtVela_TextPropertiesH

#include <QFont>
#include <QString>

#include "QtVela_Export.h"

class QPaintDevice;
class QTextDocument;

namespace QtVela {

/*! Line metrics of a report font on a paint device: line height, ascent and descent in whole
	device pixels of normal text, headings 1 to 4 and small text, each measured on the first line
	of a sample text. The report keeps one and refreshes it before every layout. Plain value; GUI
	thread only.
*/
class QTVELA_EXPORT TextProperties {
public:
	/*! How the line height of a text kind is measured. */
	enum HeightMeasurementMode {
		/*! The height of the first text line. */
		LineHeight,
		/*! The height of the first block's bounding rectangle in the document layout. */
		BlockHeight
	};

	/*! The font of that family and point size (normal weight, upright, no kerning), measured
		with update().
	*/
	TextProperties(const QString & fontFamily, int pointSize, QTextDocument * textDocument,
				   QPaintDevice * device, HeightMeasurementMode mode = LineHeight);

	/*! Measures every text kind on a copy of the document (which must not be null) laid out for
		'device' (when not null), with the stored font as default font. A kind without a laid-out
		line gets 0, 0, 0.
	*/
	void update(QTextDocument * textDocument, QPaintDevice * device);

	QFont	m_font;

	/*! Normal text. */
	int		m_lineHeight = 0;
	int		m_lineAscent = 0;
	int		m_lineDescent = 0;
	/*! Heading 1 ("<h1>"). */
	int		m_h1LineHeight = 0;
	int		m_h1Ascent = 0;
	int		m_h1Descent = 0;
	/*! Heading 2. */
	int		m_h2LineHeight = 0;
	int		m_h2Ascent = 0;
	int		m_h2Descent = 0;
	/*! Heading 3. */
	int		m_h3LineHeight = 0;
	int		m_h3Ascent = 0;
	int		m_h3Descent = 0;
	/*! Heading 4. */
	int		m_h4LineHeight = 0;
	int		m_h4Ascent = 0;
	int		m_h4Descent = 0;
	/*! Small text ("<small>"). */
	int		m_smallLineHeight = 0;
	int		m_smallAscent = 0;
	int		m_smallDescent = 0;

	HeightMeasurementMode	m_heightMeasurementMode;
};

} // namespace QtVela

#endif // QtVela_TextPropertiesH
