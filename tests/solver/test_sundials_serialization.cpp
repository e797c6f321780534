/*
 * Checks that solver vectors and matrices survive being written to a memory block and read back,
 * bit for bit. Each record is a 64-bit value count followed by the values as 8-byte doubles, and a
 * cursor moves past each record so that several can follow one another. The tests write, compare
 * the bytes, read into fresh objects and write again, so a fault in either direction shows up as a
 * differing block. A record whose count does not fit its target must give -1 and change nothing.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>

#include <sundials_btridiag.h>
#include <sundials_serialization.h>

#include "TestHelpers.h"

namespace {

/*! A SUNDIALS context and serial vectors made in it, freed with the object. */
class Vectors {
public:
	Vectors() { SUNContext_Create(nullptr, &m_ctx); }
	~Vectors() {
		for (N_Vector v : m_vectors)
			N_VDestroy(v);
		// The context goes last because the vectors were created in it.
		SUNContext_Free(&m_ctx);
	}
	// A copy would hold the same handles and free them a second time.
	Vectors(const Vectors &) = delete;
	Vectors & operator=(const Vectors &) = delete;

	// The returned vector stays owned by this object, so callers must not destroy it.
	N_Vector make(const std::vector<double> & values) {
		N_Vector v = N_VNew_Serial(static_cast<sunindextype>(values.size()), m_ctx);
		std::copy(values.begin(), values.end(), N_VGetArrayPointer(v));
		m_vectors.push_back(v);
		return v;
	}

private:
	SUNContext				m_ctx = nullptr;
	std::vector<N_Vector>	m_vectors;
};

std::vector<double> valuesOf(N_Vector v) {
	return std::vector<double>(N_VGetArrayPointer(v), N_VGetArrayPointer(v) + N_VGetLength(v));
}

/*! Owns a matrix record for the length of a test. */
struct Mat {
	explicit Mat(STEPRA::DlsMat A) : A(A) {}
	~Mat() { STEPRA::DestroyMat(A); }
	// The destructor frees the matrix, so a copy would free it twice.
	Mat(const Mat &) = delete;
	Mat & operator=(const Mat &) = delete;
	STEPRA::DlsMat A;
};

// Fills the whole storage, including band entries outside the matrix proper. Steps of 0.5 are
// exact in binary: start 100 gives 100, 100.5, 101.
void fillCounting(STEPRA::DlsMat A, double start) {
	for (long k = 0; k < A->ldata; ++k)
		A->data[k] = start + 0.5*k;
}

} // namespace


TEST(StateRecords, VectorRecordRoundTrip) {
	Vectors vectors;
	N_Vector v = vectors.make({1.5, -2.0, 1e300});
	EXPECT_EQ(STEPRA::SerializeNVectorSize(v), 8u + 8*3);

	std::string block(32, '\0');
	void * cursor = &block[0];
	EXPECT_EQ(STEPRA::SerializeNVector(cursor, v), 32);
	EXPECT_EQ(cursor, static_cast<void *>(&block[0] + 32));
	EXPECT_EQ(block, test::u64(3) + test::f64(1.5) + test::f64(-2.0) + test::f64(1e300));

	// read into a vector of the same length, write again: identical block
	N_Vector w = vectors.make({0, 0, 0});
	cursor = &block[0];
	EXPECT_EQ(STEPRA::DeSerializeNVector(cursor, w), 32);
	EXPECT_EQ(cursor, static_cast<void *>(&block[0] + 32));
	EXPECT_EQ(valuesOf(w), valuesOf(v));
	std::string again(32, '\0');
	cursor = &again[0];
	STEPRA::SerializeNVector(cursor, w);
	EXPECT_EQ(again, block);

	// another length is refused: vector and cursor unchanged
	N_Vector shorter = vectors.make({7, 8});
	// The block announces 3 values, but this vector holds 2.
	cursor = &block[0];
	EXPECT_EQ(STEPRA::DeSerializeNVector(cursor, shorter), -1);
	EXPECT_EQ(cursor, static_cast<void *>(&block[0]));
	EXPECT_EQ(valuesOf(shorter), (std::vector<double>{7, 8}));
}


TEST(StateRecords, MatrixRecordsOfAllKindsRoundTrip) {
	Mat btridiag(STEPRA::NewBTridiagMat(4, 2));
	Mat dense(STEPRA::NewDenseMat(3, 3));
	Mat band(STEPRA::NewBandMat(5, 1, 2, 3));
	fillCounting(btridiag.A, 1);
	fillCounting(dense.A, -3);
	fillCounting(band.A, 100);
	// 48 is 4 block rows of three 2x2 blocks; the band matrix stores 5 columns of 3 + 2 + 1 = 6
	// values.
	EXPECT_EQ(STEPRA::SerializeDlsMatSize(btridiag.A), 8u + 8*48);
	EXPECT_EQ(STEPRA::SerializeDlsMatSize(dense.A), 8u + 8*9);
	EXPECT_EQ(STEPRA::SerializeDlsMatSize(band.A), 8u + 8*5*6);

	// the three records one after the other, the sizes adding up
	const std::size_t total = STEPRA::SerializeDlsMatSize(btridiag.A) + STEPRA::SerializeDlsMatSize(dense.A)
		+ STEPRA::SerializeDlsMatSize(band.A);
	std::string block(total, '\0');
	void * cursor = &block[0];
	long written = 0;
	for (STEPRA::DlsMat A : {btridiag.A, dense.A, band.A})
		written += STEPRA::SerializeDlsMat(cursor, A);
	EXPECT_EQ(written, static_cast<long>(total));
	EXPECT_EQ(cursor, static_cast<void *>(&block[0] + total));
	EXPECT_EQ(block.substr(0, 16), test::u64(48) + test::f64(1.0));
	// The second record starts at byte 8 + 8*48 = 392, right behind the first.
	EXPECT_EQ(block.substr(8 + 8*48, 16), test::u64(9) + test::f64(-3.0));

	// read into fresh matrices of the same shapes, write again: identical blocks
	Mat btridiag2(STEPRA::NewBTridiagMat(4, 2));
	Mat dense2(STEPRA::NewDenseMat(3, 3));
	Mat band2(STEPRA::NewBandMat(5, 1, 2, 3));
	cursor = &block[0];
	long read = 0;
	// Records carry a count but no kind or shape, so the reading order must match the writing
	// order.
	for (STEPRA::DlsMat A : {btridiag2.A, dense2.A, band2.A})
		read += STEPRA::DeSerializeDlsMat(cursor, A);
	EXPECT_EQ(read, static_cast<long>(total));
	std::string again(total, '\0');
	cursor = &again[0];
	for (STEPRA::DlsMat A : {btridiag2.A, dense2.A, band2.A})
		STEPRA::SerializeDlsMat(cursor, A);
	EXPECT_EQ(again, block);

	// a record of another size is refused: matrix and cursor unchanged
	Mat other(STEPRA::NewBTridiagMat(5, 2));
	cursor = &block[0];
	EXPECT_EQ(STEPRA::DeSerializeDlsMat(cursor, other.A), -1);
	EXPECT_EQ(cursor, static_cast<void *>(&block[0]));
	// Relies on a new matrix starting out zeroed.
	for (long k = 0; k < other.A->ldata; ++k)
		ASSERT_EQ(other.A->data[k], 0.0);
	EXPECT_EQ(STEPRA::DeSerializeDlsMat(cursor, nullptr), -1);
	EXPECT_EQ(STEPRA::SerializeDlsMatSize(nullptr), 0u);
}


TEST(StateRecords, CvodeStateIsNotSupported) {
	EXPECT_STREQ(STEPRA::CVODE_STATE_NOT_SUPPORTED,
				 "Saving the CVODE solver state is not supported with the linked SUNDIALS version.");
}
