/*
 * Runs the shared life cycle of a process screen: LBLPROCESSO holds an action word, and
 * prepararTela reads it to decide which virtual steps run and in what order. irPara,
 * escolherProcesso and the record-entry helpers work on that word and lead back to INICIAR_TELA,
 * the entry point a screen implements with prepararTela. The identity labels are the state kept
 * between runs; LBLPRC and LBLPSE are read back as text by later lookups, so the procedure must be
 * identified before its processes are loaded or chosen. The other helpers build, caption and
 * reveal controls from tables.
 */
#include "TelaProcesso.h"

#include "core/consultas.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"

#include "platform/globais.h"

namespace processo {

bool TelaProcesso::emAlguma(std::initializer_list<const char*> palavras) const
{
    for (const char* p : palavras)
        if (emAcao(p)) return true;
    return false;
}

void TelaProcesso::prepararTela(std::initializer_list<const char*> comRegistro,
                                std::initializer_list<const char*> limpaEm)
{
    if (emAcao("INICIAR")) {
        LIMPAR_CAMPOS();
        IDENTIFICAR_FORMULARIO();
    } else if (emAlguma(limpaEm)) {
        LIMPAR_CAMPOS();
    }
    // The lists are loaded before the record is shown, so that what MOSTRAR_DADOS puts into a
    // combo is not followed by a reload in the same run.
    CARREGAR_COMBO();
    if (emAlguma(comRegistro)) {
        MOSTRAR_DADOS();
        if (registroRecusado()) return;
        // The word is tested a second time because MOSTRAR_DADOS may have replaced it. If "SEL"
        // became "INICIAR", the nested INICIAR_TELA runs the whole cycle for "INICIAR",
        // MOSTRAR_OBJETOS included, so this run has to return without arranging the objects
        // itself. Without the restart, MOSTRAR_OBJETOS below simply works with the new word.
        if (!emAlguma(comRegistro) && recomecarSemRegistro()) {
            INICIAR_TELA();
            return;
        }
    }
    MOSTRAR_OBJETOS();
}

void TelaProcesso::identificarFormulario(long long cfs)
{
    LBLCFS->setText(QString::number(cfs));
    LBLSELECAO->setText(core::BUSCAR_PROCEDIMENTO_POR_FORMULARIO(cfs));
    // The code is looked up from the name just written to LBLSELECAO, so the two lines cannot
    // change places.
    LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
}

void TelaProcesso::identificarPorFormulario(long long cfs)
{
    identificarFormulario(cfs);
    carregarProcessos();
}

void TelaProcesso::carregarProcessos()
{
    if (!LBLPRC->text().isEmpty())
        services::CARREGAR_COMBO_DOC_FILTRO(*CMBSEL, "meridano_doc_pse_processo", "SEL", "PRC", *LBLPRC);
}

bool TelaProcesso::guardarProcessoEscolhido()
{
    if (CMBSEL->text().isEmpty()) return false;
    // the list holds the processes of this screen's procedure: a selection text that several
    // procedures share is this one's; a text set from elsewhere is looked up as it stands
    long long pse = LBLPRC->text().isEmpty() ? 0 : services::BUSCAR_PSE_POR_SELECAO(CMBSEL->text(), LBLPRC->text());
    // A result of 0 means nothing was found within the procedure, or that LBLPRC was empty. If
    // this wider lookup gives 0 as well, LBLPSE receives "0" and the method still answers true:
    // the result tells that a text was chosen, not that its code was found.
    if (pse == 0) pse = services::BUSCAR_PSE_POR_SELECAO(CMBSEL->text());
    LBLPSE->setText(QString::number(pse));
    return true;
}

void TelaProcesso::escolherProcesso(std::initializer_list<PalavraDoProcesso> palavras, const char* outra)
{
    if (!guardarProcessoEscolhido()) return;
    const char* palavra = outra;
    // The loop does not stop at a match, so if a code is listed twice its last entry decides the
    // word. LBLPSE must already be filled, which guardarProcessoEscolhido has done above.
    for (const PalavraDoProcesso& p : palavras)
        if (plataforma::Processo::lido(LBLPSE->text()) == p.codigo) palavra = p.palavra;
    if (palavra) LBLPROCESSO->setText(QString::fromUtf8(palavra));
    INICIAR_TELA();
}

void TelaProcesso::ocultos(QWidget* pai, std::initializer_list<std::pair<plataforma::ui::Rotulo**, const char*>> defs)
{
    for (auto [membro, nome] : defs) *membro = criarOculto<plataforma::ui::Rotulo>(QString::fromLatin1(nome), pai);
}

void TelaProcesso::ocultos(QWidget* pai, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes) criarOculto<plataforma::ui::Rotulo>(QString::fromLatin1(n), pai);
}

void TelaProcesso::irPara(const char* palavra)
{
    LBLPROCESSO->setText(QString::fromUtf8(palavra));
    INICIAR_TELA();
}

void TelaProcesso::teclaNumero(int& KeyAscii, QLineEdit* caixa, const std::function<void()>& consiste)
{
    if (KeyAscii == 13) {
        // The key is zeroed before the check, so Enter is consumed even when the box is empty and
        // nothing else happens.
        KeyAscii = 0;
        if (caixa->text().isEmpty()) return;
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        consiste();
        seguirConsistencia(caixa);
        return;
    }
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    KeyAscii = 0;
}

void TelaProcesso::escolherRegistro(const std::function<void()>& consiste)
{
    LBLPROCESSO->setText(QStringLiteral("SEL"));
    consiste();
    // G_VER is read only after consiste has run, since the check reports its refusal through that
    // global.
    if (G_VER != QLatin1String("VER")) INICIAR_TELA();
}

void TelaProcesso::recolherAbas(plataforma::ui::Abas* abas, std::initializer_list<QWidget*> ocultar)
{
    for (QWidget* w : ocultar) w->hide();
    abas->show();
    for (int i = 0; i < abas->Tabs(); ++i) abas->setTabVisible(i, false);
}

void TelaProcesso::mostrarAba(plataforma::ui::Abas* abas, int aba, std::initializer_list<QWidget*> molduras)
{
    abas->setTabVisible(aba, true);
    for (QWidget* m : molduras)
        if (m) m->show();
}

void TelaProcesso::esvaziarMascara(plataforma::ui::MascaraEdicao* caixa)
{
    caixa->setTextValue(caixa->textoVazio());
    caixa->setCursorPosition(0);
}

QList<plataforma::ui::Rotulo*> TelaProcesso::camposLegendados(QWidget* pai, const GradeCampos& g,
                                                              std::initializer_list<CampoLegendado> defs)
{
    using plataforma::ui::Rotulo;
    QList<Rotulo*> valores;
    int i = 0;
    for (const CampoLegendado& c : defs) {
        const int esquerda = g.x + (i % g.porLinha) * g.passoX, topo = g.y + (i / g.porLinha) * g.passoY;
        legendaDe(c.nome, c.legenda, esquerda, topo, g.largura, g.alturaLegenda, pai);
        *c.membro =
            criar<Rotulo>(QString::fromLatin1(c.nome), esquerda, topo + g.alturaLegenda, g.largura, g.alturaValor, pai);
        valores << *c.membro;
        ++i;
    }
    return valores;
}

plataforma::ui::Rotulo* TelaProcesso::legendaDe(const char* nome, const char* legenda, int x, int y, int w, int h,
                                                QWidget* pai)
{
    auto* r = criar<plataforma::ui::Rotulo>(QStringLiteral("LBLM") + QString::fromLatin1(nome).mid(3), x, y, w, h, pai);
    r->setText(QString::fromUtf8(legenda));
    return r;
}

void TelaProcesso::legendar(QLabel* c, const char* t)
{
    c->setText(QString::fromUtf8(t));
}

QList<plataforma::ui::Botao*> TelaProcesso::filaDeBotoes(QWidget* pai, const FilaBotoes& g,
                                                         std::initializer_list<BotaoFila> defs)
{
    QList<plataforma::ui::Botao*> botoes;
    int x = g.x, y = g.y;
    for (const BotaoFila& d : defs) {
        auto* b = criar<plataforma::ui::Botao>(QString::fromUtf8(d.nome), x, y, g.largura, g.altura, pai);
        if (d.legenda) legendar(b, d.legenda);
        if (d.dica && *d.dica) b->setToolTip(QString::fromUtf8(d.dica));
        if (d.membro) *d.membro = b;
        botoes.append(b);
        // Both steps are added after each button: from x = 120 with passoX 1300 and passoY 0, the
        // buttons stand at 120, 1420 and 2720 on one line. A passoX of 0 with a passoY makes a
        // column.
        x += g.passoX;
        y += g.passoY;
    }
    return botoes;
}

void TelaProcesso::legendar(QAbstractButton* c, const char* t)
{
    c->setText(QString::fromUtf8(t));
}

void TelaProcesso::legendar(QGroupBox* c, const char* t)
{
    c->setTitle(QString::fromUtf8(t));
}

}  // namespace processo
