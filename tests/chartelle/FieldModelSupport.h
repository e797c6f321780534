#ifndef FieldModelSupportH
#define FieldModelSupportH

#include <memory>
#include <vector>

#include <QVariant>

#include <RESFILE_ConstructionLines2D.h>

#include <Chl_AbstractColorGridSeriesModel.h>
#include <Chl_AbstractVectorFieldSeriesModel.h>

/*! Small colour-grid and vector-field models holding their data, for the tests of the models
	and of the charts drawing them.
*/
namespace test {

/*! The untyped pointer the data roles of the field models carry; null for no values. */
inline void * fieldPointer(const std::vector<double> & v) {
	return v.empty() ? nullptr : const_cast<double *>(v.data());
}

/*! A colour grid model holding a grid of values (one row per y interval, x as nodes). */
class GridModel : public CHL::AbstractColorGridSeriesModel {
public:
	explicit GridModel(std::vector<double> values = {}, unsigned int columns = 0) :
		m_values(std::move(values)),
		m_columns(columns)
	{
		m_rows = m_columns == 0 ? 0 : static_cast<unsigned int>(m_values.size()) / m_columns;
		for (unsigned int i = 0; i < m_columns; ++i)
			m_x.push_back(i);
		for (unsigned int i = 0; i <= m_rows; ++i)
			m_y.push_back(i);
	}
	int seriesCount() const override { return m_hasSeries ? m_seriesCount : 0; }
	QVariant seriesData(int seriesIndex, int role) const override {
		if (seriesIndex < 0 || seriesIndex >= seriesCount())
			return QVariant();
		switch (role) {
			case ColorGridXValues :		return QVariant::fromValue(fieldPointer(m_x));
			case ColorGridXCount :		return static_cast<unsigned int>(m_x.size());
			case ColorGridYValues :		return QVariant::fromValue(fieldPointer(m_y));
			case ColorGridYCount :		return static_cast<unsigned int>(m_y.size());
			case ColorGridValueCountX :	return m_columns;
			case ColorGridValueCountY :	return m_rows;
			case ColorGridValues :		return QVariant::fromValue(fieldPointer(m_values));
			default :					return AbstractColorGridSeriesModel::seriesData(seriesIndex, role);
		}
	}
	void calculateGlobalMinMax() override {}
	const RESFILE::ConstructionLines2D * constructionLines() const override { return m_lines.get(); }

	bool	m_hasSeries = true;
	/*! The series count while the model has series (a correct model has one). */
	int		m_seriesCount = 1;
	std::unique_ptr<RESFILE::ConstructionLines2D>	m_lines;

private:
	std::vector<double>	m_values;
	std::vector<double>	m_x;
	std::vector<double>	m_y;
	unsigned int		m_columns;
	unsigned int		m_rows;
};

/*! A vector field model holding samples (vx, vy) at the points (i, 0). */
class FieldModel : public CHL::AbstractVectorFieldSeriesModel {
public:
	explicit FieldModel(std::vector<double> vx = {}, std::vector<double> vy = {}) :
		m_vx(std::move(vx)),
		m_vy(std::move(vy))
	{
		for (std::size_t i = 0; i < m_vx.size(); ++i) {
			m_x.push_back(static_cast<double>(i));
			m_y.push_back(0);
		}
	}
	int seriesCount() const override { return m_hasSeries ? m_seriesCount : 0; }
	QVariant seriesData(int seriesIndex, int role) const override {
		if (seriesIndex < 0 || seriesIndex >= seriesCount())
			return QVariant();
		switch (role) {
			case VectorFieldCount :		return static_cast<unsigned int>(m_vx.size());
			case VectorFieldXValues :	return QVariant::fromValue(fieldPointer(m_x));
			case VectorFieldYValues :	return QVariant::fromValue(fieldPointer(m_y));
			case VectorFieldVxValues :	return QVariant::fromValue(fieldPointer(m_vx));
			case VectorFieldVyValues :	return QVariant::fromValue(fieldPointer(m_vy));
			default :					return AbstractVectorFieldSeriesModel::seriesData(seriesIndex, role);
		}
	}
	void calculateGlobalMinMax() override {}
	const RESFILE::ConstructionLines2D * constructionLines() const override { return m_lines.get(); }

	bool	m_hasSeries = true;
	/*! The series count while the model has series (a correct model has one). */
	int		m_seriesCount = 1;
	std::unique_ptr<RESFILE::ConstructionLines2D>	m_lines;

private:
	std::vector<double>	m_x;
	std::vector<double>	m_y;
	std::vector<double>	m_vx;
	std::vector<double>	m_vy;
};

} // namespace test

#endif // FieldModelSupportH
