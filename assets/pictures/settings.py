"""The settings list, the feedback page and the popup that cancels the account."""

from kit import *

from .pages import LIST_WIDTH, list_sheet, titled_sheet, writing_field

ROWS = 7

register("setting_detail_bg.png", LIST_WIDTH, ROWS * 156, list_sheet)


@picture("feedback_context_bg.png", 700, 440)
def feedback_paper(w, h):
    return [writing_field(w, h, 24),
            clip(rect(10, 8, w - 20, h - 22, r=19),
                 plum_branch(w, h - 110, 250, flip=True, rotate=8, opacity=.3))]


@picture("cancelaccount_bg.png", 744, 880)
def cancellation_sheet(w, h):
    return titled_sheet(w, h, band=h * .095)


# The grave choice is the dull button, so that a hasty thumb keeps the account.
button_pair("cancelaccount_ok_btn.png", 250, 84, "确认注销", IVORY)
button_pair("cancelaccount_refuse_btn.png", 250, 84, "暂不注销")
