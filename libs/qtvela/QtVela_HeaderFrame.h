#ifndef QtVela_HeaderFrameH
#define QtVela_HeaderFrameH

#include <QPixmap>
#include <QString>

#include "QtVela_ReportFrameBase.h"
#include "QtVela_Table.h"

namespace QtVela {

/*! The page header: a text on the left, an optional logo at the right end and a rule below.
	Its frame is one normal text line taller than its table (the distance to the body).
*/
class QTVELA_EXPORT HeaderFrame : public ReportFrameBase {
public:
	HeaderFrame(Report * report, QTextDocument * textDocument);

	/*! Note the order: 'leftText' is the printed one; 'rightText' is only exported. */
	void setHeaderData(const QString & rightText, const QString & leftText, const QPixmap & logo);
	/*! The logo height (mm) in device pixels of the report. */
	double logoHeightPixels() const;
	double logoHeightMM() const { return m_logoHeight; }
	const QString & leftText() const { return m_leftText; }
	const QString & rightText() const { return m_rightText; }
	const QPixmap & logo() const { return m_logo; }
	const Table & table() const { return m_table; }

	void update(QPaintDevice * device, double width) override;
	void print(QPainter * painter, const QRectF & rect) override;

private:
	Table	m_table;
	QString	m_leftText;
	QString	m_rightText;
	QPixmap	m_logo;
	double	m_logoHeight;
};

} // namespace QtVela

#endif // QtVela_HeaderFrameH
