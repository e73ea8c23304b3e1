// The theme studio for a host with no optional parts.
import Orvia

StudioShot {
    features: ThemeStudioModel.NoFeatures
}
