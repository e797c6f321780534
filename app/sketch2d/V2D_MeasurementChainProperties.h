#ifndef V2D_MeasurementChainPropertiesH
#define V2D_MeasurementChainPropertiesH

#include <QString>

namespace V2D {

/*! Label and line properties shared by all measurement chains of a sketch. */
struct MeasurementChainProperties {
	bool operator==(const MeasurementChainProperties & other) const {
		return m_fontSize == other.m_fontSize && m_unit == other.m_unit && m_lineWidth == other.m_lineWidth
				&& m_space == other.m_space;
	}
	bool operator!=(const MeasurementChainProperties & other) const { return !operator==(other); }

	/*! Font size of the labels. */
	int		m_fontSize = 11;
	/*! Length unit of the labels. */
	QString	m_unit = QStringLiteral("m");
	/*! Line width. */
	int		m_lineWidth = 1;
	/*! Spacing of neighbouring measurement chains. */
	int		m_space = 20;
};

} // namespace V2D

#endif // V2D_MeasurementChainPropertiesH
