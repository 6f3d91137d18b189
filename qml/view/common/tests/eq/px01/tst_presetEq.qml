import ".."

// The ten-band game effect EQ on the third game effect slot of a PX01.
EqTenBandTest {
    channel: 2
}
