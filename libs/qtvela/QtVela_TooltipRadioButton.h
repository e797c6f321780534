#ifndef QtVela_TooltipRadioButtonH
#define QtVela_TooltipRadioButtonH

#include "QtVela_TooltipButton.h"

namespace QtVela {

/*! A radio button with the library's own tool-tip bubble and an information icon after its text
	while it has tool-tip text (see TooltipButton). GUI thread only.
*/
class QTVELA_EXPORT TooltipRadioButton : public TooltipButton<QRadioButton, QStyle::SE_RadioButtonContents> {
	Q_OBJECT
	Q_PROPERTY(QString tooltipText READ tooltipText WRITE setTooltipText)
public:
	explicit TooltipRadioButton(QWidget * parent = nullptr);
	/*! Stores the text as the radio button's text. */
	TooltipRadioButton(const QString & text, QWidget * parent = nullptr);
};

} // namespace QtVela

#endif // QtVela_TooltipRadioButtonH
