import ".."

// The ten-band game effect EQ on the one game effect slot of a PX02.
EqTenBandTest {
    channel: 0
    slots: 1
}
