"""common/controller.xml (flick tuning) and common/settings.xml (links and service identifiers)."""

STORE_LINK = "market://details?id=com.quillon.fizzlecrate"
PICTURE_LINK = "https://narwell.example/fizzlecrate/result.png"
SOCIAL_APP_ID = "318457295064112"
LEADERBOARD_ID = "5213"
ACHIEVEMENT_IDS = ("17311", "17313", "17315", "17317", "17319", "17321", "17323", "17325", "17327", "17329")

CONTROLLER = {"distanceToRun": "15.0", "maxspeed": "30.0", "kSpeed": "0.5"}


def controller_xml():
    attrs = " ".join('%s="%s"' % (k, CONTROLLER[k]) for k in ("distanceToRun", "maxspeed", "kSpeed"))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<controller>\n  <iphone %s/>\n</controller>\n' % attrs).encode()


def settings_xml():
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<settings>",
        '  <store link="%s"/>' % STORE_LINK,
        '  <picture link="%s"/>' % PICTURE_LINK,
        '  <socialnetwork appid="%s"/>' % SOCIAL_APP_ID,
        '  <leaderboard id="%s"/>' % LEADERBOARD_ID,
        "  <achievements>",
    ]
    lines += ['    <achievement index="%d" id="%s"/>' % (i, a) for i, a in enumerate(ACHIEVEMENT_IDS)]
    lines += ["  </achievements>", "</settings>", ""]
    return "\n".join(lines).encode()
