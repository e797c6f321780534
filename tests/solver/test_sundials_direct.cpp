#include <climits>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sundials_btridiag.h>
#include <sundials_direct.h>

#include "TestHelpers.h"

namespace {

class MatrixFileTest : public test::TempDirTest {};

/*! Owns a matrix record for the length of a test. */
struct Mat {
	explicit Mat(STEPRA::DlsMat A) : A(A) {}
	~Mat() { STEPRA::DestroyMat(A); }
	Mat(const Mat &) = delete;
	Mat & operator=(const Mat &) = delete;
	STEPRA::DlsMat A;
};

std::vector<double> values(STEPRA::DlsMat A) {
	return std::vector<double>(A->data, A->data + A->ldata);
}

/*! A text line as "%12s  " writes 'fillers' fillers followed by the entries (given as their
	"%g" texts) as "%12g  " writes them.
*/
std::string line(int fillers, const std::string & filler, std::initializer_list<const char *> entries) {
	std::string s;
	for (int k = 0; k < fillers; ++k)
		s += std::string(12 - filler.size(), ' ') + filler + "  ";
	for (const char * e : entries)
		s += std::string(12 - std::string(e).size(), ' ') + e + "  ";
	return s + "\n";
}

/*! Block-tridiagonal n = 4, m = 2 with entry (r,c) of block b (L0..L3 = 0..3, D0..D3 = 4..7,
	U0..U3 = 8..11) set to 10*b + 2*c + r.
*/
void fillNumbered(STEPRA::DlsMat A) {
	for (long b = 0; b < 12; ++b)
		for (long c = 0; c < 2; ++c)
			for (long r = 0; r < 2; ++r)
				A->cols[b][c*2 + r] = 10.0*b + 2*c + r;
}

/*! The expected text of the numbered matrix: block row 0 lists D0, U0, L0; block rows 1 and 2
	list L, D, U after 0 and 2 fillers; block row 3 lists U3 (block column 1), L3, D3 after
	2 fillers.
*/
std::string numberedText(const std::string & filler) {
	return "\n"
		+ line(0, filler, {"40", "42", "80", "82", "0", "2"})
		+ line(0, filler, {"41", "43", "81", "83", "1", "3"})
		+ line(0, filler, {"10", "12", "50", "52", "90", "92"})
		+ line(0, filler, {"11", "13", "51", "53", "91", "93"})
		+ line(2, filler, {"20", "22", "60", "62", "100", "102"})
		+ line(2, filler, {"21", "23", "61", "63", "101", "103"})
		+ line(2, filler, {"110", "112", "30", "32", "70", "72"})
		+ line(2, filler, {"111", "113", "31", "33", "71", "73"})
		+ "\n";
}

} // namespace


TEST(DirectMatrix, AddIdentityAndSetToZeroForAllKinds) {
	// dense 2 x 3: the diagonal of the square part only
	{
		Mat D(STEPRA::NewDenseMat(2, 3));
		ASSERT_NE(D.A, nullptr);
		EXPECT_EQ(D.A->ldim, 2);
		std::fill(D.A->data, D.A->data + D.A->ldata, 5.0);
		STEPRA::AddIdentity(D.A);
		EXPECT_EQ(values(D.A), (std::vector<double>{6, 5, 5, 6, 5, 5}));
		STEPRA::SetToZero(D.A);
		EXPECT_EQ(values(D.A), std::vector<double>(6, 0.0));
	}
	// band N = 4, mu = 1, ml = 1, smu = 2: column height 4, the band starts at index 1,
	// the diagonal lies at index 2; the extra storage row 0 keeps its values
	{
		Mat B(STEPRA::NewBandMat(4, 1, 1, 2));
		ASSERT_NE(B.A, nullptr);
		EXPECT_EQ(B.A->ldim, 4);
		EXPECT_EQ(B.A->ldata, 16);
		std::fill(B.A->data, B.A->data + B.A->ldata, 5.0);
		STEPRA::AddIdentity(B.A);
		const std::vector<double> column = {5, 5, 6, 5};
		std::vector<double> expected;
		for (int j = 0; j < 4; ++j)
			expected.insert(expected.end(), column.begin(), column.end());
		EXPECT_EQ(values(B.A), expected);
		STEPRA::SetToZero(B.A);
		for (int j = 0; j < 4; ++j)
			EXPECT_EQ(std::vector<double>(B.A->cols[j], B.A->cols[j] + 4), (std::vector<double>{5, 0, 0, 0}));
	}
	// block-tridiagonal n = 4, m = 2: only the diagonals of D0 ... D3
	{
		Mat T(STEPRA::NewBTridiagMat(4, 2));
		std::fill(T.A->data, T.A->data + T.A->ldata, 2.0);
		STEPRA::AddIdentity(T.A);
		for (long b = 0; b < 12; ++b) {
			const bool diagonalBlock = b >= 4 && b < 8;
			const std::vector<double> expected = diagonalBlock ? std::vector<double>{3, 2, 2, 3} : std::vector<double>(4, 2.0);
			EXPECT_EQ(std::vector<double>(T.A->cols[b], T.A->cols[b] + 4), expected) << "block " << b;
		}
		STEPRA::SetToZero(T.A);
		EXPECT_EQ(values(T.A), std::vector<double>(48, 0.0));
	}
	// unknown kind and null: nothing happens
	double data[1] = {4};
	double * cols[1] = {data};
	STEPRA::DlsMatRec other;
	other.type = 7;
	other.M = other.N = 1;
	other.ldata = 1;
	other.data = data;
	other.cols = cols;
	STEPRA::AddIdentity(&other);
	STEPRA::SetToZero(&other);
	EXPECT_EQ(data[0], 4);
	STEPRA::AddIdentity(nullptr);
	STEPRA::SetToZero(nullptr);
}


TEST(DirectMatrix, ConstructorsRefuseBadSizes) {
	EXPECT_EQ(STEPRA::NewDenseMat(0, 3), nullptr);
	EXPECT_EQ(STEPRA::NewDenseMat(3, -1), nullptr);
	EXPECT_EQ(STEPRA::NewDenseMat(1L << 40, 1L << 40), nullptr);
	EXPECT_EQ(STEPRA::NewBandMat(0, 1, 1, 2), nullptr);
	EXPECT_EQ(STEPRA::NewBandMat(4, -1, 1, 2), nullptr);
	EXPECT_EQ(STEPRA::NewBandMat(4, 1, -1, 2), nullptr);
	EXPECT_EQ(STEPRA::NewBandMat(4, 2, 1, 1), nullptr);	// storage narrower than the band
	EXPECT_EQ(STEPRA::NewBandMat(4, 1, LONG_MAX, 2), nullptr);
}


TEST_F(MatrixFileTest, PrintAndSaveLayoutOfBlockTridiagonalMatrix) {
	Mat T(STEPRA::NewBTridiagMat(4, 2));
	fillNumbered(T.A);
	std::ostringstream printed;
	STEPRA::PrintMat(T.A, printed);
	EXPECT_EQ(printed.str(), numberedText(""));

	const std::string file = fileName("btridiag.txt").str();
	ASSERT_TRUE(STEPRA::SaveMat(T.A, file));
	EXPECT_EQ(test::readFile(file), numberedText("0"));
}


TEST_F(MatrixFileTest, PrintAndSaveLayoutOfDenseAndBandMatrices) {
	// dense 2 x 3 (rows x columns), values 1 ... 6 by columns
	Mat D(STEPRA::NewDenseMat(2, 3));
	for (int k = 0; k < 6; ++k)
		D.A->data[k] = k + 1;
	D.A->data[5] = -0.125;
	std::ostringstream dense;
	STEPRA::PrintMat(D.A, dense);
	EXPECT_EQ(dense.str(), "\n" + line(0, "", {"1", "3", "5"}) + line(0, "", {"2", "4", "-0.125"}) + "\n");

	// band N = 3, mu = 1, ml = 0: row i from column i to min(i+1, 2), fillers before
	Mat B(STEPRA::NewBandMat(3, 1, 0, 1));
	B.A->cols[0][1] = 1;	// (0,0)
	B.A->cols[1][0] = 2;	// (0,1)
	B.A->cols[1][1] = 3;	// (1,1)
	B.A->cols[2][0] = 4;	// (1,2)
	B.A->cols[2][1] = 1e-7;	// (2,2)
	const std::string file = fileName("band.txt").str();
	ASSERT_TRUE(STEPRA::SaveMat(B.A, file));
	EXPECT_EQ(test::readFile(file), "\n" + line(0, "0", {"1", "2"}) + line(1, "0", {"3", "4"})
		+ line(2, "0", {"1e-07"}) + "\n");
}


TEST_F(MatrixFileTest, SaveMatBinaryOfDenseMatrix) {
	Mat D(STEPRA::NewDenseMat(2, 2));
	const double v[4] = {1.5, -2, 3e10, 0.25};
	std::copy(v, v + 4, D.A->data);
	const std::string file = fileName("dense.bin").str();
	ASSERT_TRUE(STEPRA::SaveMatBinary(D.A, file));
	const std::string bytes = test::readFile(file);
	ASSERT_EQ(bytes.size(), 45u);
	EXPECT_EQ(bytes, std::string(1, '\x01') + test::u32(2) + test::u32(4) + test::f64(1.5) + test::f64(-2)
		+ test::f64(3e10) + test::f64(0.25) + test::u32(0));

	// other kinds and non-square dense matrices give an empty file, replacing an old one
	Mat T(STEPRA::NewBTridiagMat(4, 1));
	Mat R(STEPRA::NewDenseMat(2, 3));
	for (STEPRA::DlsMat A : {T.A, R.A}) {
		ASSERT_TRUE(STEPRA::SaveMatBinary(A, file));
		EXPECT_EQ(test::readFile(file), "");
	}
}


TEST_F(MatrixFileTest, UnwritableFileWritesNothing) {
	Mat D(STEPRA::NewDenseMat(2, 2));
	const std::string missingDir = fileName("missing/m.txt").str();
	EXPECT_FALSE(STEPRA::SaveMat(D.A, missingDir));
	EXPECT_FALSE(STEPRA::SaveMatBinary(D.A, missingDir));
	EXPECT_FALSE(STEPRA::SaveMat(D.A, ""));
	EXPECT_TRUE(entries().empty());

	// a directory in place of the file is not replaced
	std::filesystem::create_directory(fileName("taken").str());
	EXPECT_FALSE(STEPRA::SaveMat(D.A, fileName("taken").str()));
	EXPECT_TRUE(std::filesystem::is_directory(fileName("taken").str()));

	// an unknown kind is saved as an empty file
	STEPRA::DlsMatRec other;
	other.type = 7;
	const std::string file = fileName("other.txt").str();
	EXPECT_TRUE(STEPRA::SaveMat(&other, file));
	EXPECT_TRUE(std::filesystem::exists(file));
	EXPECT_EQ(test::readFile(file), "");
	std::ostringstream printed;
	STEPRA::PrintMat(&other, printed);
	EXPECT_EQ(printed.str(), "");
}
